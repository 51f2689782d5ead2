/*
 * Drives routines from their first step to their end. Starting one puts it at the head of its
 * owner's list and steps it at once. A step runs to the next wait, whose kind picks the queue the
 * routine joins, and a pass over that queue steps what is due and queues the rest again. Queues
 * hold only handles, which turn empty when a routine goes, so stopping never has to search them.
 */
#include "engine/routines/routine_scheduler.h"

#include "engine/core/guard.h"
#include "engine/core/time.h"
#include "engine/scene/component.h"

namespace Engine
{
namespace
{

/// Routines that start each other without ever waiting would overflow the stack.
constexpr int kDeepestNesting = 200;

std::coroutine_handle<RoutineState> CoroutineOf(RoutineState& routine)
{
    return std::coroutine_handle<RoutineState>::from_promise(routine);
}

} // namespace

void RoutineScheduler::Start(Component& owner, RoutineName name, Routine routine)
{
    if (!routine._state)
        throw Error("a routine can be started only once");
    if (!owner.Owner().IsActiveInScene() || routine._state->_isStopped)
        return;
    if (_nesting >= kDeepestNesting)
        throw Error("routines keep starting each other without a wait");

    // From here on the frame belongs to the scheduler, and `Step` or `Stop` destroys it.
    RoutineState& state = *std::exchange(routine._state, nullptr);
    state._owner = &owner;
    state._name = name;
    state._older = std::exchange(owner._newestRoutine, &state);
    if (state._older)
        state._older->_newer = &state;
    ++_count;
    Step(state);
}

void RoutineScheduler::Stop(RoutineState& routine)
{
    // The flag makes a second stop do nothing. A routine without an owner has not been started, so
    // it only gets the flag, which makes `Start` turn it away.
    if (std::exchange(routine._isStopped, true) || !routine._owner)
        return;
    Unlink(routine);
    if (RoutineState* inner = routine._inner.Get())
        Stop(*inner);
    // A coroutine may be destroyed only while it is suspended, so one in the middle of a step is
    // left to `Step`.
    if (!routine._isStepping)
        CoroutineOf(routine).destroy();
}

void RoutineScheduler::Stop(Component& owner, RoutineName name)
{
    // Stopping one routine can stop others of the list, so each search starts afresh.
    RoutineState* routine = owner._newestRoutine;
    while (routine)
    {
        if (routine->_name.text != name.text)
        {
            routine = routine->_older;
            continue;
        }
        Stop(*routine);
        routine = owner._newestRoutine;
    }
}

void RoutineScheduler::StopAll(Component& owner)
{
    while (owner._newestRoutine)
        Stop(*owner._newestRoutine);
}

bool RoutineScheduler::IsRunning(const Component& owner, RoutineName name) const
{
    for (const RoutineState* routine = owner._newestRoutine; routine; routine = routine->_older)
        if (routine->_name.text == name.text)
            return true;
    return false;
}

// Everyone queues up again in the order of the pass. An inner routine first waits before the one that awaits it does
// and so stays ahead of it, and the outer one goes on in the very frame in which the inner one ends.
void RoutineScheduler::Resume(Queue& queue)
{
    // Stepping a routine pushes to the queues, so the pass walks a copy.
    _resuming.assign(queue.begin(), queue.end());
    queue.clear();
    for (const RoutineHandle handle : _resuming)
    {
        const bool isDue = handle && IsDue(*handle);
        // The handle is read again, as a condition that throws stops its routine inside `IsDue`.
        if (RoutineState* routine = handle.Get(); routine && isDue)
            Step(*routine);
        else if (routine)
            queue.push_back(handle);
    }
}

bool RoutineScheduler::IsDue(RoutineState& routine)
{
    const Wait& wait = routine._wait;
    // A wait for the next frame that begins in frame 10 is not due in a pass of frame 10, but is
    // in frame 11.
    if (wait.kind != Wait::Kind::EndOfFrame && Time::Frame() == routine._waitingSinceFrame)
        return false;

    switch (wait.kind)
    {
    case Wait::Kind::Seconds: return Time::Now() + kTimeTolerance >= wait.seconds;
    case Wait::Kind::RealSeconds: return Time::Real() + kTimeTolerance >= wait.seconds;
    case Wait::Kind::Routine: return !routine._awaited;
    case Wait::Kind::Condition:
        try
        {
            return wait.isOver(wait.condition);
        }
        catch (...)
        {
            // The id is taken first, since `Stop` can free the frame that holds `routine`.
            const RefId owner = routine._owner->Id();
            Stop(routine);
            ReportException(owner);
            return false;
        }
    default: return true;
    }
}

void RoutineScheduler::Step(RoutineState& routine)
{
    routine._isStepping = true;
    ++_nesting;
    CoroutineOf(routine).resume();
    --_nesting;
    routine._isStepping = false;

    // A routine stopped during its step is already unlinked and only its frame is left; one that
    // ran to its end still needs all of `Stop`.
    if (routine._isStopped)
        CoroutineOf(routine).destroy();
    else if (CoroutineOf(routine).done())
        Stop(routine);
    else
        Enqueue(routine);
}

void RoutineScheduler::Enqueue(RoutineState& routine)
{
    switch (routine._wait.kind)
    {
    case Wait::Kind::EndOfFrame: _endOfFrame.emplace_back(routine); break;
    case Wait::Kind::FixedStep: _fixedStep.emplace_back(routine); break;
    default: _perFrame.emplace_back(routine); break;
    }
}

void RoutineScheduler::Unlink(RoutineState& routine)
{
    (routine._newer ? routine._newer->_older : routine._owner->_newestRoutine) = routine._older;
    if (routine._older)
        routine._older->_newer = routine._newer;
    --_count;
}

} // namespace Engine
