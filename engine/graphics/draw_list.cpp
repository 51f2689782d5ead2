/*
 * Collects the flat geometry of a picture in one vertex and one index list that the passes share.
 * `Reset` empties these and the passes, but leaves the lighting and both matrices for the caller
 * to set.
 */
#include "engine/graphics/draw_list.h"

#include "engine/graphics/flat_mesh.h"

namespace Engine
{

void DrawList::Reset(Int2 newSize)
{
    size = newSize;
    background = {0, 0, 0};
    instances.clear();
    flatVertices.clear();
    flatIndices.clear();
    for (Pass* pass : {&shadows, &opaque, &blended, &onTop, &interface})
        pass->clear();
}

void DrawList::AddFlat(Pass& pass, const FlatMesh& mesh, const Mat4& matrix)
{
    const auto firstVertex = static_cast<uint32_t>(flatVertices.size());
    const auto firstIndex = static_cast<uint32_t>(flatIndices.size());
    for (const FlatVertex& vertex : mesh.Vertices())
        flatVertices.push_back(
            {TransformPoint(matrix, Vec3(vertex.position, 0)), vertex.uv, vertex.color, vertex.edge});
    // A mesh counts its indices from its own first vertex, so they are shifted to where its
    // vertices landed.
    for (const uint32_t index : mesh.Indices())
        flatIndices.push_back(firstVertex + index);

    for (const FlatMesh::Batch& batch : mesh.Batches())
    {
        const FlatDraw draw{batch.texture, batch.clip, firstIndex + batch.firstIndex, batch.indexCount};
        FlatDraw* last = pass.empty() ? nullptr : std::get_if<FlatDraw>(&pass.back());
        // Only adjoining index ranges can merge: a draw of indices 0 to 5 followed by a like batch
        // of six from 6 becomes one draw of 12.
        if (last && last->texture == draw.texture && last->clip == draw.clip &&
            last->firstIndex + last->indexCount == draw.firstIndex)
            last->indexCount += draw.indexCount;
        else
            pass.emplace_back(draw);
    }
}

} // namespace Engine
