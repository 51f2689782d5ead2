#pragma once

#include "engine/math/color.h"
#include "engine/math/vector.h"

namespace Engine
{

/// One sun, and an ambient light that blends from the ground's colour below to the sky's above. They add up in linear
/// space, where a sum of 1 shows a surface in its own colour. A weak sun over a strong ambient keeps shadows light.
struct Lighting
{
    /// Towards the sun, of any length. Seen from the game's camera, this one throws shadows to the right.
    Vec3 direction{-0.8f, 1, 0.13f};
    Color color{1, 0.953f, 0.839f};
    float strength = 0.5f;

    Color sky{0.914f, 0.918f, 1};
    Color ground{1, 0.914f, 0.839f};
    float ambient = 0.74f;
};

} // namespace Engine
