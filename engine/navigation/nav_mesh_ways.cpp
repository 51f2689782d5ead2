#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{

// A way with more than this ends early. One across a whole cafe has a twentieth as many.
constexpr int kMostPolygons = 1024;
constexpr int kMostCorners = 256;

/// Metres. A corner lies on an edge, where a ray may count as stopped, so rays end this much before their point.
constexpr float kRayShortfall = 0.01f;

/// Metres. A step into the thinnest wall must end nearer to this side of it than to the other.
constexpr float kLongestSlide = 0.1f;
/// Metres. More is no step, and would take too long.
constexpr float kLongestStep = 100;

} // namespace

void NavMesh::FindCorners(const NavPlace& start, const NavPlace& goal, std::vector<Vec2>& corners) const
{
    const Vec3 from = AtHeight(start.point, 0);
    const Vec3 to = AtHeight(goal.point, 0);
    std::array<dtPolyRef, kMostPolygons> polygons{};
    int polygonCount = 0;
    _query.findPath(start.polygon, goal.polygon, &from.x, &to.x, &_filter, polygons.data(), &polygonCount,
                    kMostPolygons);

    std::array<Vec3, kMostCorners> points{};
    int pointCount = 0;
    _query.findStraightPath(&from.x, &to.x, polygons.data(), polygonCount, &points[0].x, nullptr, nullptr, &pointCount,
                            kMostCorners);
    // The first point is the start.
    for (int i = 1; i < pointCount; ++i)
        corners.push_back(FromAbove(points[i]));
}

bool NavMesh::IsInSight(const NavPlace& from, Vec2 point) const
{
    const Vec3 start = AtHeight(from.point, 0);
    const Vec3 end = MoveTowards(AtHeight(point, 0), start, kRayShortfall);
    dtRaycastHit hit{};
    _query.raycast(from.polygon, &start.x, &end.x, &_filter, 0, &hit);
    return hit.t > 1;
}

// Detour has a slide of its own, but it jumps to a far wall when a step ends exactly on a polygon's corner.
NavPlace NavMesh::Slide(NavPlace from, Vec2 step) const
{
    const float length = std::min(glm::length(step), kLongestStep);
    const float pieces = std::ceil(length / kLongestSlide);
    for (int i = 0; i < static_cast<int>(pieces); ++i)
        from = NearestReachable(from.polygon, from.point + Normalized(step) * (length / pieces)).value_or(from);
    return from;
}

} // namespace Engine
