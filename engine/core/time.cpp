/*
 * Moves each clock on once per frame from one measured length, then grants fixed steps while game
 * time is ahead of them.
 */
#include "engine/core/time.h"

#include <algorithm>

namespace Engine
{
namespace
{

constexpr float kNewestFrameWeight = 0.2f;

} // namespace

void Time::SetScale(float scale)
{
    Instance()._scale = std::max(0.0f, scale);
}

void Time::BeginFrame(float realSeconds)
{
    realSeconds = std::max(0.0f, realSeconds);
    _unscaledDelta = std::min(realSeconds, kLongestFrame);
    // The first frame sets the average outright; later, an average of 0.02 and a frame of 0.03
    // give 0.022.
    _averageFrame += (_unscaledDelta - _averageFrame) * (_frame == 0 ? 1 : kNewestFrameWeight);
    _delta = _unscaledDelta * _scale;
    _smoothDelta = _averageFrame * _scale;

    _now += _delta;
    _unscaledNow += _unscaledDelta;
    _real += realSeconds;
    ++_frame;
}

bool Time::TakeFixedStep()
{
    if (FixedNow() + kFixedDelta > _now + kTimeTolerance)
        return false;
    ++_fixedSteps;
    return true;
}

} // namespace Engine
