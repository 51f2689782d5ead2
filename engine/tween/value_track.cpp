/*
 * Computes the fading sine wave that a punch adds to its start value.
 */
#include "engine/tween/value_track.h"

#include <algorithm>
#include <cmath>

namespace Engine
{

float PunchWave(float progress, int swings, float elasticity)
{
    const auto count = static_cast<float>(std::max(swings, 1));
    const float firstPeak = 0.5f / count;
    // With 2 swings the first peak is at 0.25, where the fade is still 1. At 0.75 the sine is -1
    // and the fade 0.25 / 0.75, so the result is a third of `elasticity`, negative.
    const float wave = std::sin(progress * count * kPi) * std::min(1.0f, (1 - progress) / (1 - firstPeak));
    return wave < 0 ? wave * elasticity : wave;
}

} // namespace Engine
