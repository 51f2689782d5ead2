#pragma once

#include "engine/graphics/lighting.h"
#include "engine/math/matrix.h"
#include "engine/math/rect.h"

#include <glm/mat3x4.hpp>

#include <optional>
#include <variant>
#include <vector>

namespace Engine
{

class FlatMesh;
struct Mesh;
struct Texture;

/// One copy of a mesh.
struct MeshInstance
{
    /// The first three rows of its world matrix.
    glm::mat3x4 rows{1};
    ColorBytes tint{};
};

/// Which of a mesh's lists of triangles.
enum class MeshPart
{
    Solid,
    /// The solid and the shadowless ones.
    Opaque,
    Translucent,
    Whole,
};

struct MeshDraw
{
    const Mesh* mesh = nullptr;
    MeshPart part = MeshPart::Whole;
    /// The instances' matrices turn the triangles inside out.
    bool isMirrored = false;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    /// All the instances are too small for anyone to see how soft the shadows on them are.
    bool isSmall = false;
};

/// A `FlatVertex` at its place in the world or on the screen.
struct PlacedVertex
{
    Vec3 position{};
    Vec2 uv{};
    ColorBytes color{};
    float edge = 0;
};

struct FlatDraw
{
    /// Null for plain colour.
    const Texture* texture = nullptr;
    std::optional<Rect> clip;
    uint32_t firstIndex = 0;
    uint32_t indexCount = 0;
};

/// All that a renderer needs to know for one picture, culled and in order. Each entry of a pass is one draw call.
struct DrawList
{
    using Pass = std::vector<std::variant<MeshDraw, FlatDraw>>;

    /// Texels along each side of the shadow map.
    static constexpr int kShadowMapSize = 1024;

    Int2 size{1};
    Color background{0, 0, 0};
    Lighting lighting;
    /// From the world to the clip space of the camera, and to that of the shadow map.
    Mat4 viewProjection{1};
    Mat4 shadowProjection{1};

    std::vector<MeshInstance> instances;
    std::vector<PlacedVertex> flatVertices;
    std::vector<uint32_t> flatIndices;

    // The passes, in their order.
    Pass shadows;
    Pass opaque;
    /// Hidden by what is opaque, and hiding nothing.
    Pass blended;
    /// In the world, but hidden by nothing.
    Pass onTop;
    /// In pixels.
    Pass interface;

    /// Starts a picture of a black screen. Keeps the memory.
    void Reset(Int2 newSize);

    /// Puts `mesh` at the end of one of the passes, in the draw call before it where that can be done.
    void AddFlat(Pass& pass, const FlatMesh& mesh, const Mat4& matrix);
};

} // namespace Engine
