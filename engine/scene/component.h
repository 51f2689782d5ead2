#pragma once

#include "engine/core/guard.h"
#include "engine/core/pooled.h"
#include "engine/core/roster.h"
#include "engine/routines/routine.h"
#include "engine/scene/object.h"

namespace Engine
{

class FieldList;

/// The base of all behaviour in the scene. A constructor only sets defaults: the owner and the scene data arrive
/// after it, and before any callback.
class Component : public Referent, public Pooled
{
public:
    Object& Owner() const { return *_owner; }
    Engine::Transform& Transform() const { return *_owner; }
    std::string Describe() const override;

    /// A disabled component gets no `Start`, `Update` or `LateUpdate`; it still wakes, and its routines run on.
    bool IsEnabled() const { return _isEnabled; }
    void SetEnabled(bool enabled);
    /// True from `OnEnable` until `OnDisable`.
    bool IsLive() const { return _isLive; }

    /// Runs `routine` at once, up to its first wait. An object that is inactive in the scene starts none, and
    /// deactivating one ends its routines for good.
    RoutineHandle StartRoutine(Routine routine) { return StartRoutine(RoutineName(), std::move(routine)); }
    /// A second start under one name adds a second routine.
    RoutineHandle StartRoutine(RoutineName name, Routine routine);
    /// Fills `handle` before the first step, so that this step can already stop the routine through it.
    void StartRoutine(RoutineHandle& handle, Routine routine);

    /// Stopping what does not run is fine.
    void StopRoutine(RoutineName name);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();
    bool IsRoutineRunning(RoutineName name) const;

    /// Lists the fields that scene data may set and that a copy takes over. An override calls its base first.
    virtual void Fields(FieldList& /*fields*/) {}
    /// Called once the whole file has been read, to refuse data that makes no sense (see `Require`).
    virtual void Check() const {}

protected:
    /// Once, when the object first becomes active in the scene.
    virtual void Awake() {}
    virtual void OnEnable() {}
    /// Once, at the start of the frame of the first `Update`.
    virtual void Start() {}
    virtual void OnDisable() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// The own object got another parent, or another place among its siblings; also called while it is inactive.
    virtual void OnParentChanged(Keep /*kept*/) {}

    /// Both objects of a contact are told, each of the other.
    virtual void OnTriggerEnter(Object& /*other*/) {}
    virtual void OnTriggerExit(Object& /*other*/) {}

    virtual void OnFocus(bool /*hasFocus*/) {}
    virtual void OnPause(bool /*isPaused*/) {}
    virtual void OnQuit() {}

    /// Switches `Update` off and on, so that a component at rest costs nothing.
    void SetUpdating(bool updating);

private:
    friend class Object;
    friend class RoutineScheduler;
    friend class Scene;
    friend class TriggerSystem;

    // These two take a class that does not override them off the frame's lists. They are private so that no override
    // calls them.
    virtual void Update();
    virtual void LateUpdate();

    template <class... Params, class... Args>
    void Call(void (Component::*callback)(Params...), Args&... args)
    {
        Guarded(*this, [&] { (this->*callback)(args...); });
    }

    /// Runs whichever callbacks bring this in line with its own and its object's flags.
    void FollowOwner();
    void RefreshSeats();

    Object* _owner = nullptr;
    ComponentFactory _factory = nullptr;
    RoutineState* _newestRoutine = nullptr;
    RosterSeat _startSeat;
    RosterSeat _updateSeat;
    RosterSeat _lateUpdateSeat;
    bool _isEnabled = true;
    bool _isAwake = false;
    bool _isLive = false;
    bool _hasStarted = false;
    bool _wantsUpdate = true;
    bool _wantsLateUpdate = true;
};

} // namespace Engine
