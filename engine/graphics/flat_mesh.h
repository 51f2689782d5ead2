#pragma once

#include "engine/math/color.h"
#include "engine/math/rect.h"

#include <algorithm>
#include <optional>
#include <span>
#include <vector>

namespace Engine
{

struct Texture;

struct FlatVertex
{
    Vec2 position{};
    Vec2 uv{};
    /// Multiplies the texture.
    ColorBytes color{};
    /// For a distance field, the value from 0 to 1 at which the shape ends: less than one half thickens it.
    float edge = 0.5f;
};

/// Unlit, blended triangles in a plane with y up, drawn in order and from both sides: the interface, in screen
/// pixels, and sprites and labels in the world, in their object's metres.
class FlatMesh
{
public:
    /// Triangles that are drawn in one go.
    struct Batch
    {
        /// Null for plain colour.
        const Texture* texture = nullptr;
        /// In screen pixels; for the interface only.
        std::optional<Rect> clip;
        uint32_t firstIndex = 0;
        uint32_t indexCount = 0;
    };

    /// Keeps the memory, so that filling the mesh again allocates nothing.
    void Clear();

    /// Holds for all that is added from now on.
    void SetClip(std::optional<Rect> clip) { _clip = clip; }

    /// A convex outline, its corners in order.
    void AddPolygon(const Texture* texture, std::span<const FlatVertex> corners);

    std::span<const FlatVertex> Vertices() const { return _vertices; }
    /// The vertices added since there were `count`, to be changed in place.
    std::span<FlatVertex> VerticesFrom(size_t count)
    {
        return std::span(_vertices).subspan(std::min(count, _vertices.size()));
    }
    std::span<const uint32_t> Indices() const { return _indices; }
    std::span<const Batch> Batches() const { return _batches; }

private:
    std::vector<FlatVertex> _vertices;
    std::vector<uint32_t> _indices;
    std::vector<Batch> _batches;
    std::optional<Rect> _clip;
};

} // namespace Engine
