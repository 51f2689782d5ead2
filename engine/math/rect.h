#pragma once

#include "engine/math/vector.h"

#include <array>

namespace Engine
{

/// A rectangle along the axes; y points up, so `min` is its bottom left corner.
struct Rect
{
    Vec2 min{0};
    Vec2 max{0};

    Vec2 Size() const { return max - min; }
    Vec2 Centre() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 point) const
    {
        return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y;
    }
    Rect Intersection(const Rect& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Rect Union(const Rect& other) const { return {glm::min(min, other.min), glm::max(max, other.max)}; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    /// The point at a share of the width and height, from the bottom left.
    Vec2 At(Vec2 share) const { return min + Size() * share; }
    /// Anticlockwise from the bottom left.
    std::array<Vec2, 4> Corners() const { return {min, {max.x, min.y}, max, {min.x, max.y}}; }

    bool operator==(const Rect&) const = default;
};

} // namespace Engine
