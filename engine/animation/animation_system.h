#pragma once

#include "engine/core/service.h"
#include "engine/scene/component.h"

namespace Engine
{

/// The base of the components that play clips. One whose pose has stopped changing gets no calls.
class Animated : public Component
{
protected:
    /// Asks for calls of `Advance` from now on. Does nothing unless the component is live.
    void Stir();
    void Settle();

private:
    friend class AnimationSystem;

    /// Calls `Settle` once there is nothing more to do.
    virtual void Advance(float seconds) = 0;

    RosterSeat _seat;
};

/// Gives animations their turn in the frame.
class AnimationSystem : public Service<AnimationSystem>
{
public:
    /// How many are not at rest.
    static int MovingCount() { return Instance()._moving.Count(); }

    void Update();

private:
    friend class Animated;

    Roster<Animated> _moving;
};

} // namespace Engine
