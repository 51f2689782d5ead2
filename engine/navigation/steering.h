#pragma once

#include "engine/math/vector.h"

#include <span>

namespace Engine
{

/// An agent as the others see it, from above.
struct Walker
{
    Vec2 position{0};
    /// Metres a second: what it means to do, not what it does to avoid others, which would make two dodge in turns.
    Vec2 velocity{0};
    float radius = 0;
};

/// How to depart from the way. Walkers never block each other: at its strongest this still gains ground, so where
/// there is no room to pass they squeeze through one another.
struct Steering
{
    /// Metres to the right for each metre ahead.
    float swerve = 0;
    /// The share of the full speed.
    float pace = 1;
};

/// For `self`, which is walking and has `remaining` metres to go. `crowd` holds it too.
Steering Steer(const Walker& self, float remaining, std::span<const Walker> crowd);

} // namespace Engine
