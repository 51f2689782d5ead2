#pragma once

#include "engine/navigation/floor_plan.h"
#include "engine/navigation/nav_polygon.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <optional>

namespace Engine
{

/// A point of the mesh, good until the mesh changes.
struct NavPlace
{
    dtPolyRef polygon = 0;
    Vec2 point{0};
};

/// The walkable area of a floor plan, in tiles so that a change costs only what it touches.
class NavMesh
{
public:
    NavMesh();

    /// Rebuilds the tiles in which `plan` differs from the last one. Throws for a floor too large to hold.
    void Follow(FloorPlan plan) { Exchange(plan); }
    /// As `Follow`, and hands the last plan back in `plan`, so that the next one can be made in its room.
    void Exchange(FloorPlan& plan);

    /// Goes up with every change; never 0.
    uint32_t Version() const { return _version; }

    // These three find nothing only on an empty mesh, or for a point that is out of all range.

    /// Where someone put at `point` stands: the nearest place, but not one behind a wall if there is another.
    std::optional<NavPlace> StandingPlace(Vec2 point) const;
    /// The place nearest to `point` of those that can be walked to from `start`.
    std::optional<NavPlace> NearestReachable(dtPolyRef start, Vec2 point) const;
    std::optional<NavPlace> NearestEdge(Vec2 point) const;
    /// Where someone put at `point` under an obstacle comes out when led along `way`: the first open place within
    /// `reach` that a short walk joins to where he would stand otherwise, or else that place itself.
    std::optional<NavPlace> WayOut(Vec2 point, Vec2 way, float reach) const;

    /// Appends the ends of the straight legs that lead from `start` to `goal`.
    void FindCorners(const NavPlace& start, const NavPlace& goal, std::vector<Vec2>& corners) const;
    /// May wrongly say no when the line runs along an edge.
    bool IsInSight(const NavPlace& from, Vec2 point) const;
    /// Where `step` ends when it slides along the edges that it meets.
    NavPlace Slide(NavPlace from, Vec2 step) const;

private:
    struct Tile
    {
        Rect area;
        dtPolyRef firstPolygon = 0;
        dtPolyRef polygonCount = 0;
    };

    void Rebuild(Int2 tile);
    void ListTiles();
    void NumberIslands();

    /// The nearest of the points that `offer(polygon, distanceToBeat)` returns.
    template <class Offer>
    std::optional<NavPlace> Search(Vec2 point, Offer&& offer) const;

    FloorPlan _plan;
    dtNavMesh _mesh;
    dtNavMeshQuery _query;
    dtQueryFilter _filter;
    std::vector<Tile> _tiles;
    uint32_t _version = 1;
};

} // namespace Engine
