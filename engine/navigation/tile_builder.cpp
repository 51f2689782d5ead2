#include "engine/navigation/tile_builder.h"

#include "engine/core/error.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>

namespace Engine
{
namespace
{

constexpr int kBorderCells = 2;
constexpr int kSideCells = kNavCellsPerTile + 2 * kBorderCells;
static_assert(kBorderCells * kNavCellSize <= kNavTileBorder);

/// In cells. Any less leaves steps in a slanted edge, on which a sliding walker would catch.
constexpr float kOutlineError = 1.1f;
/// In cells. Nothing is ever overhead or to be climbed, but Recast wants to know.
constexpr int kHeadroom = 3;
constexpr int kClimb = 1;

template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Expect(bool succeeded)
{
    if (!succeeded)
        throw Error("a tile of the navigation mesh cannot be built");
}

/// Shapes are flat and simple, so the cells are tested against them directly in place of drawing triangles.
Owned<rcHeightfield> WalkableCells(rcContext& context, const FloorPlan& wholePlan, Int2 tile)
{
    const Int2 firstCell = tile * kNavCellsPerTile - kBorderCells;
    const Rect area{Vec2(firstCell) * kNavCellSize, Vec2(firstCell + kSideCells) * kNavCellSize};
    const FloorPlan plan = wholePlan.Within(area);

    const Vec3 min = AtHeight(area.min, -kNavCellSize);
    const Vec3 max = AtHeight(area.max, kNavCellSize);
    Owned<rcHeightfield> cells(rcAllocHeightfield(), rcFreeHeightField);
    Expect(rcCreateHeightfield(&context, *cells, kSideCells, kSideCells, &min.x, &max.x, kNavCellSize, kNavCellSize));
    for (int z = 0; z < kSideCells && !plan.floors.empty(); ++z)
        for (int x = 0; x < kSideCells; ++x)
            if (plan.IsWalkable((Vec2(firstCell + Int2(x, z)) + 0.5f) * kNavCellSize))
                Expect(rcAddSpan(&context, *cells, x, z, 0, 1, RC_WALKABLE_AREA, kClimb));
    return cells;
}

Owned<rcContourSet> Outlines(rcContext& context, rcHeightfield& cells)
{
    const Owned<rcCompactHeightfield> regions(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Expect(rcBuildCompactHeightfield(&context, kHeadroom, kClimb, cells, *regions));
    // Monotone regions can be one cell wide, and would vanish from the outlines and leave cracks.
    Expect(rcBuildLayerRegions(&context, *regions, kBorderCells, 0));

    Owned<rcContourSet> outlines(rcAllocContourSet(), rcFreeContourSet);
    Expect(rcBuildContours(&context, *regions, kOutlineError, 0, *outlines));
    return outlines;
}

NavTileData Pack(const rcPolyMesh& polygons, Int2 tile)
{
    dtNavMeshCreateParams params{};
    params.verts = polygons.verts;
    params.vertCount = polygons.nverts;
    params.polys = polygons.polys;
    params.polyFlags = polygons.flags;
    params.polyAreas = polygons.areas;
    params.polyCount = polygons.npolys;
    params.nvp = polygons.nvp;
    params.tileX = tile.x;
    params.tileY = tile.y;
    // Recast's own bounds are off by a rounding error, enough to send a way along a seam through a wall.
    const Vec3 min = AtHeight(Vec2(tile) * kNavTileSize, -kNavCellSize);
    const Vec3 max = AtHeight(Vec2(tile + 1) * kNavTileSize, kNavCellSize);
    std::copy_n(&min.x, 3, params.bmin);
    std::copy_n(&max.x, 3, params.bmax);
    params.walkableHeight = kHeadroom * kNavCellSize;
    params.walkableClimb = kClimb * kNavCellSize;
    params.cs = params.ch = kNavCellSize;

    unsigned char* bytes = nullptr;
    int size = 0;
    Expect(dtCreateNavMeshData(&params, &bytes, &size));
    return {{bytes, dtFree}, size};
}

} // namespace

NavTileData BuildNavTile(const FloorPlan& plan, Int2 tile)
{
    rcContext context(false);
    const Owned<rcContourSet> outlines = Outlines(context, *WalkableCells(context, plan, tile));
    if (outlines->nconts == 0)
        return {};

    const Owned<rcPolyMesh> polygons(rcAllocPolyMesh(), rcFreePolyMesh);
    Expect(rcBuildPolyMesh(&context, *outlines, DT_VERTS_PER_POLYGON, *polygons));
    return polygons->npolys > 0 ? Pack(*polygons, tile) : NavTileData();
}

} // namespace Engine
