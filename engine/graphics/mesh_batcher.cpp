/*
 * Sorts mesh instances into groups by mesh and mirroring, so that many copies share a draw call.
 * For each picture `Begin` stores the view, `Add` culls and files the instances, and `Finish`
 * writes them to the draw list and hands what is blended to the `BlendQueue`. Groups outlive the
 * picture, and `_used` names those that the current one has filled.
 */
#include "engine/graphics/mesh_batcher.h"

#include "engine/graphics/blend_queue.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"

#include <glm/matrix.hpp>

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{

constexpr uint32_t kNoGroup = UINT32_MAX;
/// Metres from the centre to a corner of the bounds: more than a head has, less than a table.
constexpr float kSmallRadius = 1;

/// Around `bounds` and all that its shadow may fall on: the way from it away from the sun, down to below the floor.
Bounds WithItsShadow(const Bounds& bounds, Vec3 toSun)
{
    constexpr float kBelowTheFloor = 0.5f;
    constexpr float kLowestSun = 0.05f;
    // A sun near or below the horizon would make the division by `toSun.y` explode or change sign,
    // so a huge box stands in for the reach.
    if (toSun.y < kLowestSun)
        return Bounds::Around(bounds.Centre(), Vec3(1e6f));
    // For a box from y = 0 to 2 and a sun towards (0.6, 0.8, 0), the drop is 2.5 and the offset
    // (-1.875, -2.5, 0), which brings the top to y = -0.5.
    const float drop = bounds.max.y - std::min(bounds.min.y, 0.f) + kBelowTheFloor;
    Bounds reach = bounds;
    const Vec3 offset = -toSun * (drop / toSun.y);
    reach.Include(Bounds{bounds.min + offset, bounds.max + offset});
    return reach;
}

} // namespace

void MeshBatcher::Begin(const View& view)
{
    _view = view;
    // Only groups filled last time need a reset. `isSmall` starts as true because `Add` combines
    // it with each visible instance by `&=`.
    for (const uint32_t index : _used)
    {
        Group& group = _groups[index];
        group.mesh = nullptr;
        group.bounds = {};
        group.isSmall = true;
        group.shadowOnly.clear();
        group.visible.clear();
        group.faded.clear();
    }
    _used.clear();
}

void MeshBatcher::Add(const ModelRenderer& renderer)
{
    Add(renderer.Model()->Shape(), renderer.Transform().WorldMatrix(), renderer.Tint(), renderer.Owner().Layer());
}

void MeshBatcher::Add(const Mesh& mesh, const Mat4& matrix, Color tint, int layer)
{
    if (!_view.Shows(layer) || tint.a <= 0)
        return;
    const Bounds bounds = mesh.bounds.Transformed(matrix);
    const bool isFaded = tint.a < 1;
    const bool isVisible = _view.visible.Touches(bounds);
    // An instance out of view is kept just for its shadow, so it must be unfaded, have solid
    // triangles, touch the shadow volume and have a shadow that may reach the view.
    if (!isVisible && (isFaded || mesh.solid.empty() || !_view.shadowing.Touches(bounds) ||
                       !_view.visible.Touches(WithItsShadow(bounds, _view.toSun))))
        return;

    // A negative determinant means a mirroring matrix, such as a scale of (-1, 1, 1).
    Group& group = GroupOf(mesh, glm::determinant(Mat3(matrix)) < 0);
    // GLM stores columns, so the transpose is what yields rows. The position ends up in the w of
    // each row, where `SortFarToNear` reads it.
    const MeshInstance instance{glm::mat3x4(glm::transpose(matrix)), tint.Bytes()};
    if (isVisible)
    {
        (isFaded ? group.faded : group.visible).push_back(instance);
        // Shadow-only instances stay out of the bounds and of `isSmall`, so they do not affect the
        // order of visible draws.
        group.bounds.Include(bounds);
        group.isSmall &= glm::length(bounds.HalfSize()) < kSmallRadius;
    }
    else
        group.shadowOnly.push_back(instance);
}

MeshBatcher::Group& MeshBatcher::GroupOf(const Mesh& mesh, bool isMirrored)
{
    const uint32_t id = mesh.Id().index;
    if (id >= _firstGroupById.size())
        _firstGroupById.resize(id + 1, kNoGroup);
    if (_firstGroupById[id] == kNoGroup)
    {
        _firstGroupById[id] = static_cast<uint32_t>(_groups.size());
        // Each mesh owns two neighbouring groups, the plain one and then the mirrored one. Growing
        // the vector may move them all, so a returned reference holds only until the next call.
        _groups.resize(_groups.size() + 2);
    }

    const uint32_t index = _firstGroupById[id] + (isMirrored ? 1 : 0);
    Group& group = _groups[index];
    // A null old value means first use in this picture, so each group enters `_used` once.
    if (!std::exchange(group.mesh, &mesh))
        _used.push_back(index);
    group.isMirrored = isMirrored;
    return group;
}

void MeshBatcher::Finish(DrawList& list, BlendQueue& blended)
{
    // The camera looks down, so with the floors last their hidden pixels are never shaded.
    std::ranges::sort(_used, {}, [this](uint32_t index) { return std::pair(-_groups[index].bounds.max.y, index); });
    for (const uint32_t index : _used)
        Finish(_groups[index], list, blended);
}

void MeshBatcher::Finish(Group& group, DrawList& list, BlendQueue& blended) const
{
    const Mesh& mesh = *group.mesh;
    // Order within a group matters only for blending, so instances of a mesh without translucent
    // triangles stay as they were added.
    if (!mesh.translucent.empty())
        SortFarToNear(group.visible);
    SortFarToNear(group.faded);

    const auto append = [&](const std::vector<MeshInstance>& instances) {
        list.instances.insert(list.instances.end(), instances.begin(), instances.end());
        return static_cast<uint32_t>(list.instances.size());
    };
    // The three kinds lie end to end, and each `append` returns where the next begins. From 10,
    // with 2 shadow-only, 3 visible and 1 faded, the marks are 12, 15 and 16: shadows draw 10 to
    // 14, the opaque pass 12 to 14, and the faded draw takes 15.
    const auto start = static_cast<uint32_t>(list.instances.size());
    const uint32_t firstVisible = append(group.shadowOnly);
    const uint32_t firstFaded = append(group.visible);
    const uint32_t end = append(group.faded);
    const auto draw = [&](MeshPart part, uint32_t from, uint32_t to) {
        return MeshDraw{&mesh, part, group.isMirrored, from, to - from, group.isSmall};
    };

    if (firstFaded > start && !mesh.solid.empty())
    {
        MeshDraw shadow = draw(MeshPart::Solid, start, firstFaded);
        if (mesh.shadowCaster)
            shadow.mesh = mesh.shadowCaster;
        list.shadows.push_back(shadow);
    }
    if (!group.visible.empty() && !(mesh.solid.empty() && mesh.shadowless.empty()))
        list.opaque.emplace_back(draw(MeshPart::Opaque, firstVisible, firstFaded));
    if (!group.visible.empty() && !mesh.translucent.empty())
        blended.Add(draw(MeshPart::Translucent, firstVisible, firstFaded), group.bounds);
    // A faded instance blends all its triangles, even the opaque ones, and is in no shadow draw.
    if (!group.faded.empty())
        blended.Add(draw(MeshPart::Whole, firstFaded, end), group.bounds);
}

void MeshBatcher::SortFarToNear(std::vector<MeshInstance>& instances) const
{
    std::ranges::sort(instances, std::greater(), [this](const MeshInstance& instance) {
        return _view.DepthOf({instance.rows[0].w, instance.rows[1].w, instance.rows[2].w});
    });
}

} // namespace Engine
