/*
 * Finds the place on the mesh that belongs to a point: the nearest, the nearest reachable, the
 * nearest edge or a way out from under an obstacle. The queries share `Search`, which goes through
 * the polygons tile by tile and keeps the nearest point that the caller's `offer` returns; an
 * offer declines with `kNowhere`. `WayOut` builds on `StandingPlace` and `NearestReachable`.
 * Polygon ids taken or returned hold only until the mesh changes.
 */
#include "engine/navigation/nav_mesh.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Engine
{
namespace
{

constexpr float kInfinity = std::numeric_limits<float>::infinity();
constexpr Vec2 kNowhere{kInfinity};
/// Metres. Closer than this, a point is on the mesh.
constexpr float kOnTheSpot = 1e-3f;
/// Metres between the points tried on a way out.
constexpr float kWayOutStep = 0.05f;
/// Degrees from the way out that are tried in turn.
constexpr float kWayOutTurns[] = {0, 30, -30, 60, -60, 90, -90};

// Positive angles turn X towards Y: (1, 0) by 90 degrees gives (0, 1).
Vec2 Rotated(Vec2 way, float radians)
{
    const float c = std::cos(radians);
    const float s = std::sin(radians);
    return {way.x * c - way.y * s, way.x * s + way.y * c};
}

// 0 inside the area. For the point (5, 1) and an area from (0, 0) to (3, 3), the clamp gives (3,
// 1), so the distance is 2.
float Distance(const Rect& area, Vec2 point)
{
    return glm::distance(point, glm::clamp(point, area.min, area.max));
}

} // namespace

template <class Offer>
std::optional<NavPlace> NavMesh::Search(Vec2 point, Offer&& offer) const
{
    if (_tiles.empty() || !IsFinite(point))
        return std::nullopt;

    std::optional<NavPlace> nearest;
    float toBeat = kInfinity;
    const auto searchIn = [&](const Tile& tile) {
        for (dtPolyRef i = 0; i < tile.polygonCount; ++i)
        {
            const NavPolygon polygon(_mesh, tile.firstPolygon + i);
            const Vec2 offered = polygon.Island() == 0 ? kNowhere : offer(polygon, toBeat);
            // Infinity is not less than infinity, so `kNowhere` loses even while nothing has been
            // found.
            if (const float distance = glm::distance(point, offered); distance < toBeat)
            {
                toBeat = distance;
                nearest = {polygon.Id(), offered};
            }
        }
    };

    // What the nearest tile offers rules out nearly all the others.
    const Tile& first =
        *std::ranges::min_element(_tiles, {}, [=](const Tile& tile) { return Distance(tile.area, point); });
    searchIn(first);
    // With 2 m to beat, a tile 3 m off cannot hold anything better. If the first tile offered
    // nothing, `toBeat` is still infinite and no tile is ruled out.
    for (const Tile& tile : _tiles)
        if (&tile != &first && Distance(tile.area, point) < toBeat)
            searchIn(tile);
    return nearest;
}

std::optional<NavPlace> NavMesh::StandingPlace(Vec2 point) const
{
    const auto nearest = Search(point, [=](const NavPolygon& polygon, float) { return polygon.Nearest(point); });
    if (!nearest || !_plan.IsWalledOff(point, nearest->point))
        return nearest;

    const auto inTheOpen = Search(point, [&](const NavPolygon& polygon, float toBeat) {
        const Vec2 offered = polygon.Nearest(point);
        // Comparing distances first means that walls are tested only for places that would win.
        return glm::distance(point, offered) < toBeat && !_plan.IsWalledOff(point, offered) ? offered : kNowhere;
    });
    return inTheOpen ? inTheOpen : nearest;
}

std::optional<NavPlace> NavMesh::NearestReachable(dtPolyRef start, Vec2 point) const
{
    const NavPolygon home(_mesh, start);
    if (home.Nearest(point) == point && IsFinite(point))
        return NavPlace{start, point};
    // Equal island numbers mean connected ground, so no path has to be searched.
    const int island = home.Island();
    return Search(point, [=](const NavPolygon& polygon, float) {
        return polygon.Island() == island ? polygon.Nearest(point) : kNowhere;
    });
}

std::optional<NavPlace> NavMesh::NearestEdge(Vec2 point) const
{
    return Search(point, [=](const NavPolygon& polygon, float) { return polygon.NearestOnWall(point); });
}

std::optional<NavPlace> NavMesh::WayOut(Vec2 point, Vec2 way, float reach) const
{
    const std::optional<NavPlace> standing = StandingPlace(point);
    if (!standing || glm::distance(standing->point, point) < kOnTheSpot || Normalized(way) == Vec2(0))
        return standing;
    // Against a wall the way itself finds nothing, and a way turned aside may.
    for (const float turn : kWayOutTurns)
    {
        const Vec2 along = Normalized(Rotated(way, turn * kRadiansPerDegree));
        // A direction is followed to the full reach before the next is tried: open floor 3 m
        // straight ahead beats floor 0.5 m away at 30 degrees.
        for (float gone = kWayOutStep; gone <= reach; gone += kWayOutStep)
        {
            const Vec2 at = point + along * gone;
            if (_plan.IsWalledOff(point, at, _plan.clearance))
                break;
            const std::optional<NavPlace> open = NearestReachable(standing->polygon, at);
            if (open && glm::distance(open->point, at) < kOnTheSpot)
                return open;
        }
    }
    return standing;
}

} // namespace Engine
