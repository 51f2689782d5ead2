/*
 * Links a coroutine to its `Routine`, which owns the frame and destroys it. Each `co_await`
 * handled here notes in the state what is awaited, then suspends.
 */
#include "engine/routines/routine.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Engine
{

Routine RoutineState::get_return_object()
{
    return Routine(*this);
}

void RoutineState::unhandled_exception() noexcept
{
    ReportException(_owner->Id());
}

std::suspend_always RoutineState::await_transform(Wait wait)
{
    _wait = wait;
    _waitingSinceFrame = Time::Frame();
    // A span becomes a point in time: 2 seconds awaited at 10 end at 12.
    if (wait.kind == Wait::Kind::Seconds)
        _wait.seconds += Time::Now();
    else if (wait.kind == Wait::Kind::RealSeconds)
        _wait.seconds += Time::Real();
    return {};
}

std::suspend_always RoutineState::await_transform(RoutineHandle other)
{
    _awaited = other;
    return await_transform(Wait{.kind = Wait::Kind::Routine});
}

std::suspend_always RoutineState::await_transform(Routine inner)
{
    // A routine already stopped starts no inner one.
    if (!_isStopped)
        _owner->StartRoutine(_inner, std::move(inner));
    return await_transform(_inner);
}

Routine& Routine::operator=(Routine&& other) noexcept
{
    // The old frame passes to `other` and lives until that is destroyed.
    std::swap(_state, other._state);
    return *this;
}

Routine::~Routine()
{
    if (_state)
        std::coroutine_handle<RoutineState>::from_promise(*_state).destroy();
}

} // namespace Engine
