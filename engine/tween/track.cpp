#include "engine/tween/track.h"

#include "engine/core/time.h"
#include "engine/tween/tween_runner.h"

namespace Engine
{

// A callback may kill, pause or restart this very track. Its memory stays until the runner's pass is over.
void Track::GoTo(double seconds)
{
    _seconds = seconds;
    if (_isComplete || _isKilled || seconds + kTimeTolerance < _delay)
        return;
    const auto isInterrupted = [&] { return _isKilled || _seconds != seconds; };

    if (!std::exchange(_hasStartedThisRun, true))
    {
        Call(&Callbacks::onStart);
        if (isInterrupted())
            return;
        if (!std::exchange(_hasBegun, true))
            Begin();
    }

    const bool isOver = _duration <= 0 || (_loops != kForever && seconds + kTimeTolerance >= Length());
    const bool endsAtStart = _loop == Loop::BackAndForth && _loops % 2 == 0;
    Show(isOver ? (endsAtStart ? 0.0f : 1.0f) : Eased(_ease, ProgressAt(seconds - _delay)));
    if (_callbacks && !isInterrupted())
        Call(&Callbacks::onUpdate);
    if (isOver && !isInterrupted())
        Complete();
}

void Track::Rewind()
{
    _seconds = 0;
    _isComplete = false;
    if (std::exchange(_hasStartedThisRun, false) && _hasBegun)
        ShowStart();
}

float Track::ProgressAt(double seconds) const
{
    const double turns = seconds / _duration;
    const auto whole = static_cast<int64_t>(turns);
    const auto share = static_cast<float>(turns - static_cast<double>(whole));
    const auto isOnTheWayBack = static_cast<float>(_loop == Loop::BackAndForth ? whole % 2 : 0);
    return std::abs(isOnTheWayBack - share);
}

// The target no longer counts as tweening when the callback runs.
void Track::Complete()
{
    _isComplete = true;
    if (_isKept || _isNested)
        TweenRunner::Instance().Pause(*this);
    else
        TweenRunner::Instance().Kill(*this);
    Call(&Callbacks::onComplete);
}

Track::Callbacks& Track::EditCallbacks()
{
    if (!_callbacks)
        _callbacks = std::make_unique<Callbacks>();
    return *_callbacks;
}

void Track::Call(Callback<> Callbacks::*which)
{
    if (!_callbacks)
        return;
    // Taken out while it runs, so that it may set another in its place.
    Callback<>& slot = (*_callbacks).*which;
    Callback<> callback = std::exchange(slot, nullptr);
    if (callback)
        Guarded(*_target, callback);
    if (!slot)
        slot = std::move(callback);
}

} // namespace Engine
