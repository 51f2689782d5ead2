#pragma once

#include "engine/assets/fields.h"
#include "engine/math/rect.h"

namespace Engine
{

/// A width for each side of a rectangle.
struct Insets
{
    /// Left and bottom.
    Vec2 low{0};
    /// Right and top.
    Vec2 high{0};

    /// From left, top, right and bottom, the order in which data gives them.
    static Insets FromSides(Vec4 sides) { return {{sides[0], sides[3]}, {sides[2], sides[1]}}; }

    Vec2 Total() const { return low + high; }
    Insets Scaled(Vec2 factor) const { return {low * factor, high * factor}; }
    Rect Inside(const Rect& rect) const { return {rect.min + low, rect.max - high}; }
    Rect Around(const Rect& rect) const { return {rect.min - low, rect.max + high}; }
};

inline void ReadValue(const DataNode& node, Insets& insets)
{
    insets = Insets::FromSides(Read<Vec4>(node));
}

} // namespace Engine
