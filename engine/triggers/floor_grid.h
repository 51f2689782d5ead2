#pragma once

#include "engine/math/rect.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine
{

inline Vec2 OnFloor(Vec3 point)
{
    return {point.x, point.z};
}

/// Tells quickly which of many rectangles on the floor may hold a point.
class FloorGrid
{
public:
    /// Keeps its memory from one build to the next.
    void Build(std::span<const Rect> areas);

    /// Indices into the areas, in rising order.
    std::span<const uint32_t> Near(Vec2 point) const
    {
        if (!_extent.Contains(point))
            return {};
        const Int2 cell = CellOf(point);
        const int index = cell.y * _cells.x + cell.x;
        return {_entries.data() + _firstEntry[index], _entries.data() + _firstEntry[index + 1]};
    }

private:
    Int2 CellOf(Vec2 point) const
    {
        return glm::clamp(Int2((point - _extent.min) * _cellsPerMetre), Int2(0), _cells - 1);
    }

    template <class Visit>
    void ForEachCell(const Rect& area, Visit visit) const;

    Rect _extent;
    Int2 _cells{0};
    Vec2 _cellsPerMetre{0};
    /// Cell i owns the entries from `_firstEntry[i]` up to `_firstEntry[i + 1]`.
    std::vector<uint32_t> _firstEntry;
    std::vector<uint32_t> _entries;
};

} // namespace Engine
