/*
 * Submit runs in three steps: Follow settles for each member whether it belongs to a chunk or is
 * drawn by itself, MergeChanged rebuilds the chunks that need it, and then the chunks go to the
 * batcher. A null mesh carries the news between them: joining or leaving a chunk drops its mesh,
 * and the next merge fills it again from the members that point at it. Follow therefore has to be
 * done with all members before the merge, or a chunk would lack those that join later in the
 * frame.
 */
#include "engine/graphics/static_scenery.h"

#include "engine/graphics/mesh_batcher.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/math/color.h"

#include <glm/matrix.hpp>

namespace Engine
{
namespace
{

/// Lawns, roads and long walls share a chunk of their own: they would keep any other from ever being culled.
Int2 CellOf(const Bounds& bounds)
{
    const Vec3 halfSize = bounds.HalfSize();
    if (glm::max(halfSize.x, halfSize.z) > StaticScenery::kChunkSize)
        return Int2(std::numeric_limits<int>::max());
    // Floor and not a plain cast, which rounds towards zero: a centre at x = -3 gives -0.375 and
    // so cell -1, where a cast would put it in cell 0 with its neighbours across the origin.
    const Vec3 cell = glm::floor(bounds.Centre() / StaticScenery::kChunkSize);
    return Int2(cell.x, cell.z);
}

void AppendTriangles(std::vector<uint32_t>& to, const std::vector<uint32_t>& from, uint32_t offset, bool isMirrored)
{
    for (size_t i = 0; i + 2 < from.size(); i += 3)
    {
        to.insert(to.end(), {from[i] + offset, from[i + 1] + offset, from[i + 2] + offset});
        // Mirroring turns a triangle's winding round, so its last two corners trade places: 0, 1,
        // 2 becomes 0, 2, 1.
        if (isMirrored)
            std::swap(to.back(), to[to.size() - 2]);
    }
}

void Append(Mesh& merged, const Mesh& mesh, const Mat4& matrix, ColorBytes tint)
{
    const Mat3 axes(matrix);
    const bool isMirrored = glm::determinant(axes) < 0;
    // Unlike the inverse, the cofactors also exist for something that is scaled flat.
    const Mat3 cofactors{glm::cross(axes[1], axes[2]), glm::cross(axes[2], axes[0]), glm::cross(axes[0], axes[1])};
    // The cofactors are the inverse transpose times the determinant. A negative determinant would
    // turn the normals inwards, so the sign is taken out again; the size does not matter, as each
    // normal is normalized.
    const Mat3 normalMatrix = isMirrored ? -cofactors : cofactors;

    const auto offset = static_cast<uint32_t>(merged.vertices.size());
    for (MeshVertex vertex : mesh.vertices)
    {
        vertex.position = TransformPoint(matrix, vertex.position);
        vertex.normal = Normalized(normalMatrix * vertex.normal);
        vertex.color = Multiply(vertex.color, tint);
        merged.vertices.push_back(vertex);
        merged.bounds.Include(vertex.position);
    }
    AppendTriangles(merged.solid, mesh.solid, offset, isMirrored);
    AppendTriangles(merged.shadowless, mesh.shadowless, offset, isMirrored);
    AppendTriangles(merged.translucent, mesh.translucent, offset, isMirrored);
}

} // namespace

void StaticScenery::Add(ModelRenderer& member)
{
    Place& place = member._place;
    // With no pose remembered, the first Follow sees no movement, and the member joins a chunk at
    // once instead of waiting to settle.
    place._poseVersion.reset();
    place._framesToSettle = 0;
    _members.Join(member, place._seat);
}

void StaticScenery::Remove(ModelRenderer& member)
{
    LeaveChunk(member._place);
    _members.Leave(member._place._seat);
}

void StaticScenery::LeaveChunk(Place& place)
{
    // The mesh still contains the member's triangles, so it has to be made again from those that
    // stay.
    if (Chunk* chunk = std::exchange(place._chunk, nullptr))
        chunk->mesh.reset();
}

void StaticScenery::Submit(MeshBatcher& batcher)
{
    _members.ForEach([&](ModelRenderer& member) {
        Follow(member);
        if (!member._place._chunk)
            batcher.Add(member);
    });
    MergeChanged();
    for (const auto& [key, chunk] : _chunks)
        batcher.Add(*chunk.mesh, Mat4(1), Color(), chunk.layer);
}

/// Keeps a member in the chunk where it stands, or in none while it moves.
void StaticScenery::Follow(ModelRenderer& member)
{
    Place& place = member._place;
    const Object& object = member.Owner();
    const uint32_t pose = object.PoseVersion();
    // The frame that notices a move counts as well: 30 drops to 29 in it and to 0 in the
    // thirtieth, and the next one puts the member into a chunk. A further move starts the count
    // again.
    if (std::exchange(place._poseVersion, pose).value_or(pose) != pose)
        place._framesToSettle = kSettlingFrames;
    if (place._chunk && (place._framesToSettle > 0 || place._chunk->layer != object.Layer()))
        LeaveChunk(place);

    if (place._framesToSettle > 0)
        --place._framesToSettle;
    else if (!place._chunk)
    {
        const Int2 cell = CellOf(member.Model()->Shape().bounds.Transformed(object.WorldMatrix()));
        // A map never moves its entries, so this pointer holds while other chunks come and go.
        place._chunk = &_chunks[{object.Layer(), cell.x, cell.y}];
        place._chunk->layer = object.Layer();
        place._chunk->mesh.reset();
    }
}

void StaticScenery::MergeChanged()
{
    bool hasChanges = false;
    for (auto& [key, chunk] : _chunks)
    {
        // Marked before any merging, since a chunk's mesh stops being null with its first member,
        // and the others still have to be added.
        chunk.isFilling = !chunk.mesh;
        hasChanges |= chunk.isFilling;
    }
    if (!hasChanges)
        return;

    _members.ForEach([](const ModelRenderer& member) {
        Chunk* chunk = member._place._chunk;
        if (!chunk || !chunk->isFilling)
            return;
        if (!chunk->mesh)
        {
            chunk->mesh = std::make_unique<Mesh>();
            chunk->shadowCaster = std::make_unique<Mesh>();
            chunk->mesh->shadowCaster = chunk->shadowCaster.get();
        }
        const Mesh& shape = member.Model()->Shape();
        const Mat4& matrix = member.Transform().WorldMatrix();
        Append(*chunk->mesh, shape, matrix, member.Tint().Bytes());
        Append(*chunk->shadowCaster, shape.shadowCaster ? *shape.shadowCaster : shape, matrix, {});
    });
    // A chunk that is still without a mesh has no members left, so no place points at it. Once it
    // is gone, Submit can use every chunk's mesh unchecked.
    std::erase_if(_chunks, [](const auto& entry) { return !entry.second.mesh; });
}

} // namespace Engine
