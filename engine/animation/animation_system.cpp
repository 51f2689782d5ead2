/*
 * Keeps a roster of the components still in motion and hands them the frame's time; `Stir` joins
 * it and `Settle` leaves it.
 */
#include "engine/animation/animation_system.h"

#include "engine/core/time.h"

namespace Engine
{

void Animated::Stir()
{
    if (IsLive())
        AnimationSystem::Instance()._moving.Join(*this, _seat);
}

void Animated::Settle()
{
    AnimationSystem::Instance()._moving.Leave(_seat);
}

void AnimationSystem::Update()
{
    const float seconds = Time::Delta();
    _moving.ForEach([seconds](Animated& animated) { Guarded(animated, [&] { animated.Advance(seconds); }); });
}

} // namespace Engine
