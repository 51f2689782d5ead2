#pragma once

#include "engine/navigation/floor_point.h"

#include <recastnavigation/DetourNavMesh.h>

namespace Engine
{

/// A view of one convex polygon of the mesh, good until the mesh changes.
class NavPolygon
{
public:
    NavPolygon(const dtNavMesh& mesh, dtPolyRef id) : _id(id) { mesh.getTileAndPolyByRefUnsafe(id, &_tile, &_polygon); }

    dtPolyRef Id() const { return _id; }
    /// Polygons between which there is a way have the same number; 0 for one that is not to be walked on.
    int Island() const { return _polygon->flags; }
    float Area() const;

    /// `point` itself when it lies inside.
    Vec2 Nearest(Vec2 point) const;
    /// The nearest point on a side that has no neighbour; infinitely far if all have one.
    Vec2 NearestOnWall(Vec2 point) const;

    template <class Visit>
    void ForEachLink(Visit&& visit) const
    {
        for (unsigned link = _polygon->firstLink; link != DT_NULL_LINK; link = _tile->links[link].next)
            visit(_tile->links[link]);
    }

private:
    int SideCount() const { return _polygon->vertCount; }
    Vec2 Corner(int index) const;
    Vec2 NearestOnSides(Vec2 point, unsigned sideMask) const;

    dtPolyRef _id;
    const dtMeshTile* _tile = nullptr;
    const dtPoly* _polygon = nullptr;
};

} // namespace Engine
