#pragma once

#include "engine/math/rect.h"
#include "engine/navigation/floor_point.h"

namespace Engine
{

/// A turned rectangle on the floor, grown by `rounding` on all sides. A circle is all rounding.
struct Footprint
{
    Vec2 centre{0};
    /// The direction of its own Z.
    Vec2 forward{0, 1};
    Vec2 halfSize{0};
    float rounding = 0;

    /// From `point` to the outline; negative inside.
    float Distance(Vec2 point) const
    {
        const Vec2 offset = point - centre;
        const Vec2 beyond = glm::abs(Vec2(glm::dot(offset, RightOf(forward)), glm::dot(offset, forward))) - halfSize;
        return glm::length(glm::max(beyond, 0.0f)) + std::min(std::max(beyond.x, beyond.y), 0.0f) - rounding;
    }

    Rect Extent(float margin) const
    {
        const Vec2 reach = glm::abs(RightOf(forward)) * halfSize.x + glm::abs(forward) * halfSize.y + rounding + margin;
        return {centre - reach, centre + reach};
    }

    bool operator==(const Footprint&) const = default;
};

} // namespace Engine
