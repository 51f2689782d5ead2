#include "engine/triggers/floor_grid.h"

#include <numeric>

namespace Engine
{
namespace
{

/// Metres; about the size of a pad.
constexpr float kCellSize = 3;
/// Cells grow instead when the areas lie far apart.
constexpr float kMostCellsEachWay = 256;

} // namespace

template <class Visit>
void FloorGrid::ForEachCell(const Rect& area, Visit visit) const
{
    const Int2 first = CellOf(area.min);
    const Int2 last = CellOf(area.max);
    for (int y = first.y; y <= last.y; ++y)
        for (int x = first.x; x <= last.x; ++x)
            visit(y * _cells.x + x);
}

void FloorGrid::Build(std::span<const Rect> areas)
{
    _extent = areas.empty() ? Rect() : areas.front();
    for (const Rect& area : areas)
        _extent = {glm::min(_extent.min, area.min), glm::max(_extent.max, area.max)};
    if (_extent.IsEmpty())
        return;
    _cells = Int2(glm::clamp(_extent.Size() / kCellSize, 1.0f, kMostCellsEachWay));
    _cellsPerMetre = Vec2(_cells) / _extent.Size();

    // A counting sort: first each cell's end, then, filling backwards, its start.
    _firstEntry.assign(_cells.x * _cells.y + 1, 0);
    for (const Rect& area : areas)
        ForEachCell(area, [&](int cell) { ++_firstEntry[cell]; });
    std::partial_sum(_firstEntry.begin(), _firstEntry.end(), _firstEntry.begin());
    _entries.resize(_firstEntry.back());
    for (auto index = static_cast<uint32_t>(areas.size()); index-- > 0;)
        ForEachCell(areas[index], [&](int cell) { _entries[--_firstEntry[cell]] = index; });
}

} // namespace Engine
