/*
 * Builds a triangle list from convex polygons, and starts a new batch only when the texture or
 * clip differs from the last one's.
 */
#include "engine/graphics/flat_mesh.h"

namespace Engine
{

void FlatMesh::Clear()
{
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
}

void FlatMesh::AddPolygon(const Texture* texture, std::span<const FlatVertex> corners)
{
    if (corners.size() < 3)
        return;
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().clip != _clip)
        _batches.push_back({texture, _clip, static_cast<uint32_t>(_indices.size())});

    const auto first = static_cast<uint32_t>(_vertices.size());
    _vertices.insert(_vertices.end(), corners.begin(), corners.end());
    // A fan around the first corner: four corners give 0, 1, 2 and 0, 2, 3, counted from `first`.
    for (uint32_t corner = 2; corner < corners.size(); ++corner)
        _indices.insert(_indices.end(), {first, first + corner - 1, first + corner});
    _batches.back().indexCount = static_cast<uint32_t>(_indices.size()) - _batches.back().firstIndex;
}

} // namespace Engine
