#include "engine/navigation/nav_mesh.h"

#include "engine/core/error.h"
#include "engine/navigation/tile_builder.h"

#include <algorithm>
#include <set>
#include <utility>

namespace Engine
{
namespace
{

/// Enough for a floor of 180 m by 180 m.
constexpr int kMostTiles = 2048;
constexpr int kMostPolygonsPerTile = 1024;
constexpr int kMostSearchNodes = 8192;
/// Metres from the origin. Further out a float is too coarse for a walker's steps.
constexpr float kReach = 1000;

/// Square metres. A smaller island is a gap between furniture, in which nobody must be left shut up.
constexpr float kSmallestIsland = 3;

using TileSet = std::set<std::pair<int, int>>;

void AddTilesUnder(const Footprint& footprint, float clearance, TileSet& tiles)
{
    const Rect area = footprint.Extent(clearance + kNavTileBorder).Intersection({Vec2(-kReach), Vec2(kReach)});
    if (!IsFinite(area.Size()) || area.IsEmpty())
        return;
    const Int2 first(glm::floor(area.min / kNavTileSize));
    const Int2 last(glm::floor(area.max / kNavTileSize));
    for (int x = first.x; x <= last.x; ++x)
        for (int z = first.y; z <= last.y; ++z)
            tiles.emplace(x, z);
}

/// Adds the tiles under all that `plan` has and `other` lacks.
void AddTilesOfExtras(const FloorPlan& plan, const FloorPlan& other, TileSet& tiles)
{
    for (const auto list : {&FloorPlan::floors, &FloorPlan::obstacles})
        for (const Footprint& footprint : plan.*list)
            if (plan.clearance != other.clearance || std::ranges::count(other.*list, footprint) == 0)
                AddTilesUnder(footprint, plan.clearance, tiles);
}

/// Where a gap is pinched shut, Recast can leave a polygon without area, in which Detour loses its way.
bool IsToBeNumbered(const NavPolygon& polygon)
{
    return polygon.Island() == 0 && polygon.Area() > kNavCellSize * kNavCellSize / 4;
}

struct Island
{
    std::vector<dtPolyRef> polygons;
    float area = 0;
};

/// Gives `number` to all the unnumbered polygons that hang together with `seed`.
Island Flood(dtNavMesh& mesh, dtPolyRef seed, uint16_t number)
{
    Island island{.polygons = {seed}};
    mesh.setPolyFlags(seed, number);
    for (size_t next = 0; next < island.polygons.size(); ++next)
    {
        const NavPolygon polygon(mesh, island.polygons[next]);
        island.area += polygon.Area();
        polygon.ForEachLink([&](const dtLink& link) {
            if (!IsToBeNumbered(NavPolygon(mesh, link.ref)))
                return;
            mesh.setPolyFlags(link.ref, number);
            island.polygons.push_back(link.ref);
        });
    }
    return island;
}

} // namespace

NavMesh::NavMesh()
{
    const dtNavMeshParams params{{0, 0, 0}, kNavTileSize, kNavTileSize, kMostTiles, kMostPolygonsPerTile};
    if (dtStatusFailed(_mesh.init(&params)) || dtStatusFailed(_query.init(&_mesh, kMostSearchNodes)))
        throw Error("the navigation mesh cannot be set up");
}

void NavMesh::Exchange(FloorPlan& plan)
{
    TileSet changed;
    AddTilesOfExtras(plan, _plan, changed);
    AddTilesOfExtras(_plan, plan, changed);
    std::swap(_plan, plan);
    if (changed.empty())
        return;

    // All go before any comes, to make room when one stage takes the place of another.
    ++_version;
    _tiles.clear();
    for (const auto& [x, z] : changed)
        _mesh.removeTile(_mesh.getTileRefAt(x, z, 0), nullptr, nullptr);
    for (const auto& [x, z] : changed)
        Rebuild({x, z});
    ListTiles();
    NumberIslands();
}

void NavMesh::Rebuild(Int2 tile)
{
    NavTileData data = BuildNavTile(_plan, tile);
    if (!data.bytes)
        return;
    if (dtStatusFailed(_mesh.addTile(data.bytes.get(), data.size, DT_TILE_FREE_DATA, 0, nullptr)))
        throw Error("the floor is too large for the navigation mesh");
    std::ignore = data.bytes.release();
}

void NavMesh::ListTiles()
{
    for (int index = 0; index < kMostTiles; ++index)
    {
        const dtMeshTile* tile = std::as_const(_mesh).getTile(index);
        if (const dtMeshHeader* header = tile->header)
            _tiles.push_back({{{header->bmin[0], header->bmin[2]}, {header->bmax[0], header->bmax[2]}},
                              _mesh.getPolyRefBase(tile),
                              static_cast<dtPolyRef>(header->polyCount)});
    }
}

// The numbers are kept in the polygons' flags, where 0 also hides a polygon from Detour's searches.
void NavMesh::NumberIslands()
{
    for (const Tile& tile : _tiles)
        for (dtPolyRef i = 0; i < tile.polygonCount; ++i)
            _mesh.setPolyFlags(tile.firstPolygon + i, 0);

    std::vector<Island> islands;
    for (const Tile& tile : _tiles)
        for (dtPolyRef i = 0; i < tile.polygonCount; ++i)
            if (IsToBeNumbered(NavPolygon(_mesh, tile.firstPolygon + i)))
                islands.push_back(Flood(_mesh, tile.firstPolygon + i, static_cast<uint16_t>(islands.size() + 1)));

    const auto largest = std::ranges::max_element(islands, {}, &Island::area);
    for (const Island& island : islands)
        if (island.area < std::min(kSmallestIsland, largest->area))
            for (const dtPolyRef polygon : island.polygons)
                _mesh.setPolyFlags(polygon, 0);
}

} // namespace Engine
