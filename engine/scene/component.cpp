/*
 * Keeps a component in line with its own enabled flag and its object's activity, and passes
 * routine calls on to the scheduler. `FollowOwner` turns changed flags into callbacks, while
 * `RefreshSeats` turns them into places on the scene's lists.
 */
#include "engine/scene/component.h"

#include "engine/routines/routine_scheduler.h"
#include "engine/scene/scene.h"

namespace Engine
{

std::string Component::Describe() const
{
    return Referent::Describe() + " of " + _owner->Path();
}

void Component::SetEnabled(bool enabled)
{
    // Before `Awake` only the flag is stored; `FollowOwner` reads it when the object becomes
    // active.
    if (std::exchange(_isEnabled, enabled) != enabled && _isAwake)
        FollowOwner();
}

RoutineHandle Component::StartRoutine(RoutineName name, Routine routine)
{
    // Taken before the move, which leaves `routine` empty. The handle returned is empty if the
    // routine ends within its first step.
    const RoutineHandle handle = routine.Handle();
    RoutineScheduler::Instance().Start(*this, name, std::move(routine));
    return handle;
}

void Component::StartRoutine(RoutineHandle& handle, Routine routine)
{
    handle = routine.Handle();
    StartRoutine(std::move(routine));
}

void Component::StopRoutine(RoutineName name)
{
    RoutineScheduler::Instance().Stop(*this, name);
}

void Component::StopRoutine(RoutineHandle handle)
{
    if (handle)
        RoutineScheduler::Instance().Stop(*handle);
}

void Component::StopAllRoutines()
{
    RoutineScheduler::Instance().StopAll(*this);
}

bool Component::IsRoutineRunning(RoutineName name) const
{
    return RoutineScheduler::Instance().IsRunning(*this, name);
}

void Component::SetUpdating(bool updating)
{
    _wantsUpdate = updating;
    RefreshSeats();
}

void Component::Update()
{
    SetUpdating(false);
}

void Component::LateUpdate()
{
    _wantsLateUpdate = false;
    RefreshSeats();
}

// Any callback may switch this object again, so every step reads the flags afresh.
void Component::FollowOwner()
{
    if (!_owner->IsActiveInScene())
        StopAllRoutines();
    else if (!std::exchange(_isAwake, true))
        Call(&Component::Awake);

    const bool isLive = _isEnabled && _owner->IsActiveInScene();
    // A disabled component on a newly activated object has woken by now but is still not live, so
    // it stops here.
    if (std::exchange(_isLive, isLive) == isLive)
        return;
    RefreshSeats();
    Call(isLive ? &Component::OnEnable : &Component::OnDisable);
}

void Component::RefreshSeats()
{
    const auto attend = [this](Roster<Component>& roster, RosterSeat& seat, bool wanted) {
        if (_isLive && wanted)
            roster.Join(*this, seat);
        else
            roster.Leave(seat);
    };
    Scene& scene = Scene::Instance();
    // A live component sits only in `_starting` until `_hasStarted` is set, and only then can it
    // join the other two lists, so `Start` comes before the first `Update`.
    attend(scene._starting, _startSeat, !_hasStarted);
    attend(scene._updating, _updateSeat, _hasStarted && _wantsUpdate);
    attend(scene._lateUpdating, _lateUpdateSeat, _hasStarted && _wantsLateUpdate);
}

} // namespace Engine
