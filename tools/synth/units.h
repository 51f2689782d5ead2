#pragma once

#include <cmath>
#include <cstddef>

namespace Synth
{

/// Frames per second.
inline constexpr int kRate = 44100;
inline constexpr float kHighestHertz = 18000;

inline size_t FramesIn(double seconds)
{
    return static_cast<size_t>(std::llround(seconds * kRate));
}

inline float GainOf(float decibels)
{
    return std::pow(10.0f, decibels / 20);
}

/// The factor by which a level that falls 60 dB in `decaySeconds` falls in `frames`. A decay of 0 means none.
inline float DecayOver(size_t frames, float decaySeconds)
{
    return decaySeconds > 0 ? GainOf(-60 * static_cast<float>(frames) / (decaySeconds * kRate)) : 1;
}

} // namespace Synth
