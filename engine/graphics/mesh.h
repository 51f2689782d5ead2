#pragma once

#include "engine/core/referent.h"
#include "engine/math/bounds.h"
#include "engine/math/color.h"

#include <cstdint>
#include <vector>

namespace Engine
{

/// How light falls on a surface.
enum class Shading : uint8_t
{
    Lit,
    /// Lit, but never in shadow, which keeps faces friendly.
    Unshadowed,
    /// In its own colour whatever the light, so that it seems to glow.
    Unlit,
};

struct MeshVertex
{
    Vec3 position{};
    Vec3 normal{};
    ColorBytes color{};
    Shading shading = Shading::Lit;
};

/// Coloured triangles, three indices each, in three lists by how they are drawn. It never changes once it is built.
/// For a triangle a, b, c the vector cross(b - a, c - a) points outwards; its other side is not drawn.
struct Mesh : Referent
{
    std::vector<MeshVertex> vertices;
    /// Opaque, and casting a shadow.
    std::vector<uint32_t> solid;
    /// Opaque, but too flat or too small for a shadow: floors, prints, eyes.
    std::vector<uint32_t> shadowless;
    /// Blended by the vertices' alpha after all that is opaque. Casts no shadow.
    std::vector<uint32_t> translucent;
    Bounds bounds;
    /// Fewer triangles that throw about the shadow of `solid`, drawn in its place into the shadow map; or null.
    const Mesh* shadowCaster = nullptr;
};

} // namespace Engine
