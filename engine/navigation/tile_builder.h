#pragma once

#include "engine/navigation/floor_plan.h"

#include <memory>

namespace Engine
{

/// Metres. The mesh's edges are true to about this.
inline constexpr float kNavCellSize = 0.1f;
inline constexpr int kNavCellsPerTile = 40;
inline constexpr float kNavTileSize = kNavCellSize * kNavCellsPerTile;
/// Metres beyond its own square in which the plan has a say in a tile.
inline constexpr float kNavTileBorder = 2 * kNavCellSize;

/// One tile as Detour takes it.
struct NavTileData
{
    std::unique_ptr<unsigned char, void (*)(void*)> bytes{nullptr, nullptr};
    int size = 0;
};

/// The polygons, at height 0, of the tile that starts at `tile * kNavTileSize`. No bytes if none of it is walkable.
NavTileData BuildNavTile(const FloorPlan& plan, Int2 tile);

} // namespace Engine
