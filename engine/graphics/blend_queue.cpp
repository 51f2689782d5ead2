/*
 * Gathers the see-through meshes and world graphics of one view, gives each a rank, and sorts by
 * it to fill the blended and on-top passes. `Begin` has to come first, because both `Add` methods
 * cull or measure depth with the view it stores. An entry for a graphic holds pointers to its
 * geometry and its object's matrix, so both must stay in place until `Finish`.
 */
#include "engine/graphics/blend_queue.h"

#include "engine/graphics/world_graphic.h"

#include <algorithm>

namespace Engine
{
namespace
{

/// Metres. Graphics that are closer than this to a plane lie in it, and a mesh this thin lies on the floor.
constexpr float kSheetThickness = 0.1f;
/// The cosine above which two directions count as one.
constexpr float kParallel = 0.999f;
constexpr float kMillimetresPerMetre = 1000;

Bounds BoundsOf(const FlatMesh& geometry)
{
    Bounds bounds;
    for (const FlatVertex& vertex : geometry.Vertices())
        bounds.Include(Vec3(vertex.position, 0));
    return bounds;
}

} // namespace

void BlendQueue::Begin(const View& view)
{
    _view = view;
    _sheets.clear();
    _entries.clear();
}

void BlendQueue::Add(const MeshDraw& draw, const Bounds& bounds)
{
    // Lying meshes rank by height, lowest first. Standing ones rank by negated depth: 12 m away
    // gives -12, which comes before the -5 of one 5 m away, so far ones are drawn first.
    const bool isLying = bounds.max.y - bounds.min.y < kSheetThickness;
    const Rank rank{.tier = isLying ? Tier::FloorMesh : Tier::Standing,
                    .nearness = isLying ? bounds.max.y : -_view.DepthOf(bounds.Centre()),
                    .serial = _entries.size()};
    _entries.push_back({rank, draw});
}

void BlendQueue::Add(WorldGraphic& graphic)
{
    const Object& object = graphic.Owner();
    if (!_view.Shows(object.Layer()))
        return;
    const FlatMesh& geometry = graphic.Geometry();
    if (!_view.visible.Touches(BoundsOf(geometry).Transformed(object.WorldMatrix())))
        return;

    Sheet own{.point = object.Position(), .normal = object.Forward(), .depth = _view.DepthOf(object.Position())};
    // With the normal turned to the eye, a positive lift means nearer to the viewer, and graphics
    // facing opposite ways in one plane can share a sheet.
    if (glm::dot(own.normal, _view.eye - own.point) < 0)
        own.normal = -own.normal;
    if (graphic.IsOnTop())
        own.tier = Tier::OnTop;
    else if (own.normal.y > kParallel)
        own.tier = Tier::FloorGraphic;

    const Sheet& sheet = SharedSheet(own);
    // Graphics on a sheet share its tier and nearness, so `Order()` decides before lift does. One
    // 0.004 m in front of the sheet's point gets lift 4.
    const float lift = glm::dot(own.point - sheet.point, sheet.normal) * kMillimetresPerMetre;
    const float nearness = sheet.tier == Tier::FloorGraphic ? sheet.point.y : -sheet.depth;
    const Rank rank{sheet.tier, nearness, graphic.Order(), static_cast<int>(std::lround(lift)), graphic.Serial()};
    _entries.push_back({rank, {}, &geometry, &object.WorldMatrix()});
}

const BlendQueue::Sheet& BlendQueue::SharedSheet(const Sheet& own)
{
    // Each graphic is compared with the one that founded the sheet, so a row of small gaps cannot
    // chain into one thick sheet. The returned reference holds only until the next sheet is added.
    for (const Sheet& sheet : _sheets)
        if (sheet.tier == own.tier && glm::dot(sheet.normal, own.normal) > kParallel &&
            std::abs(glm::dot(own.point - sheet.point, sheet.normal)) < kSheetThickness)
            return sheet;
    return _sheets.emplace_back(own);
}

void BlendQueue::Finish(DrawList& list)
{
    std::ranges::sort(_entries, {}, &Entry::rank);
    for (const Entry& entry : _entries)
    {
        if (entry.geometry)
            list.AddFlat(entry.rank.tier == Tier::OnTop ? list.onTop : list.blended, *entry.geometry, *entry.matrix);
        else
            list.blended.emplace_back(entry.draw);
    }
}

} // namespace Engine
