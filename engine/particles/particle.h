#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine
{

/// In the world or in its emitter's space, as the emitter's settings say.
struct Particle
{
    Vec3 position{};
    Vec3 velocity{};
    /// Degrees about `axis`, and degrees a second.
    float angle = 0;
    float spin = 0;
    Vec3 axis = kUp;
    /// At birth; the settings say how they change.
    float size = 1;
    Color color;
    float age = 0;
    float lifetime = 1;

    /// From 0 at birth to 1 at death.
    float Progress() const { return age / lifetime; }
};

} // namespace Engine
