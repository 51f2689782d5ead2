#include "engine/navigation/floor_plan.h"

#include <algorithm>
#include <array>

namespace Engine
{
namespace
{

/// Metres. Round measures put points exactly on an outline, where rounding errors would fray a straight edge.
constexpr float kTolerance = 1e-3f;

constexpr float kDiagonal = std::numbers::sqrt2_v<float> / 2;
constexpr std::array<Vec2, 8> kCompass{{{1, 0},
                                        {0, 1},
                                        {-1, 0},
                                        {0, -1},
                                        {kDiagonal, kDiagonal},
                                        {-kDiagonal, kDiagonal},
                                        {kDiagonal, -kDiagonal},
                                        {-kDiagonal, -kDiagonal}}};

bool AnyIsNearer(const std::vector<Footprint>& footprints, Vec2 point, float distance)
{
    return std::ranges::any_of(footprints, [=](const Footprint& each) { return each.Distance(point) < distance; });
}

bool Enters(const Footprint& obstacle, Vec2 from, Vec2 to)
{
    const float length = glm::distance(from, to);
    // No step is longer than the room there is, so not even a thin wall is stepped over.
    float room = obstacle.Distance(from);
    if (room < kTolerance)
        return false;
    for (float gone = room; gone < length; gone += room)
    {
        room = obstacle.Distance(Lerp(from, to, gone / length));
        if (room < kTolerance || gone + room == gone)
            return true;
    }
    return false;
}

} // namespace

bool FloorPlan::IsWalkable(Vec2 point) const
{
    if (AnyIsNearer(obstacles, point, clearance - kTolerance))
        return false;
    if (AnyIsNearer(floors, point, kTolerance - clearance))
        return true;
    // Near the rim of one floor, the next may carry on.
    return std::ranges::all_of(kCompass,
                               [&](Vec2 way) { return AnyIsNearer(floors, point + way * clearance, kTolerance); });
}

bool FloorPlan::IsWalledOff(Vec2 from, Vec2 to, float near) const
{
    return std::ranges::any_of(obstacles, [=](const Footprint& obstacle) {
        return obstacle.Distance(from) >= near && Enters(obstacle, from, to);
    });
}

FloorPlan FloorPlan::Within(const Rect& area) const
{
    const auto reaches = [&](const Footprint& each) { return !each.Extent(clearance).Intersection(area).IsEmpty(); };
    FloorPlan part{.clearance = clearance};
    std::ranges::copy_if(floors, std::back_inserter(part.floors), reaches);
    std::ranges::copy_if(obstacles, std::back_inserter(part.obstacles), reaches);
    return part;
}

} // namespace Engine
