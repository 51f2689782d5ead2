#pragma once

#include "engine/navigation/footprint.h"

#include <vector>

namespace Engine
{

/// All that decides where one can walk.
struct FloorPlan
{
    std::vector<Footprint> floors;
    std::vector<Footprint> obstacles;
    /// Metres that a walker's centre keeps from the obstacles and from the rim of the floors.
    float clearance = 0;

    bool IsWalkable(Vec2 point) const;

    /// Whether the straight way leads through an obstacle other than those in which it starts, or within `near`
    /// of which it starts.
    bool IsWalledOff(Vec2 from, Vec2 to, float near = 0) const;

    /// The part of the plan that has a say within `area`.
    FloorPlan Within(const Rect& area) const;
};

} // namespace Engine
