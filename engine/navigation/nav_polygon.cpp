/*
 * Measures one mesh polygon in the floor plane: its area, and the point nearest to a given one,
 * either anywhere on it or only on sides without a neighbour.
 */
#include "engine/navigation/nav_polygon.h"

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{

constexpr unsigned kAllSides = ~0u;

} // namespace

float NavPolygon::Area() const
{
    float twice = 0;
    // A fan of triangles from corner 0, each adding twice its area: a square of side 2 adds 4 and
    // 4, and half of 8 is 4.
    for (int i = 2; i < SideCount(); ++i)
        twice += glm::dot(RightOf(Corner(i - 1) - Corner(0)), Corner(i) - Corner(0));
    return std::abs(twice) / 2;
}

Vec2 NavPolygon::Nearest(Vec2 point) const
{
    // The corners go round clockwise.
    for (int side = 0; side < SideCount(); ++side)
        if (glm::dot(RightOf(Corner(side + 1) - Corner(side)), point - Corner(side)) <= 0)
            return NearestOnSides(point, kAllSides);
    return point;
}

Vec2 NavPolygon::NearestOnWall(Vec2 point) const
{
    unsigned walls = kAllSides;
    // A linked side loses its bit. If none is left, the result stays infinite and loses in
    // `NavMesh::Search`.
    ForEachLink([&](const dtLink& link) { walls &= ~(1u << link.edge); });
    return NearestOnSides(point, walls);
}

Vec2 NavPolygon::Corner(int index) const
{
    const float* corner = &_tile->verts[size_t{3} * _polygon->verts[index % SideCount()]];
    return {corner[0], corner[2]};
}

Vec2 NavPolygon::NearestOnSides(Vec2 point, unsigned sideMask) const
{
    Vec2 nearest(std::numeric_limits<float>::infinity());
    for (int side = 0; side < SideCount(); ++side)
    {
        if ((sideMask & (1u << side)) == 0)
            continue;
        const Vec2 start = Corner(side);
        const Vec2 way = Corner(side + 1) - start;
        // The clamp keeps to the side's ends: from (0, 0) to (4, 0), the point (5, 2) gives 20 /
        // 16, cut to 1, hence the corner (4, 0).
        const Vec2 onSide = start + way * std::clamp(glm::dot(point - start, way) / glm::dot(way, way), 0.0f, 1.0f);
        if (glm::distance(point, onSide) < glm::distance(point, nearest))
            nearest = onSide;
    }
    return nearest;
}

} // namespace Engine
