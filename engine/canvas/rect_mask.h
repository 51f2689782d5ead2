#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_element.h"
#include "engine/sprites/brush.h"

namespace Engine
{

/// What reaches out of this rectangle, here and below, is neither drawn nor takes the pointer. For the screen only.
class RectMask final : public CanvasElement
{
public:
    /// How far in from each side the mask's edge lies: left, bottom, right and top, in the rectangle's own units.
    /// Sides that meet or cross hide everything.
    Vec4 Padding() const { return _padding; }
    void SetPadding(Vec4 padding) { _padding = padding; }

    void Affect(CanvasState& state) const override
    {
        Rect inside = Rectangle().LocalRect();
        inside.min += Vec2(_padding.x, _padding.y);
        inside.max -= Vec2(_padding.z, _padding.w);
        inside.max = glm::max(inside.max, inside.min);
        const Rect own = TransformRect(state.distortion, TransformRect(Transform().WorldMatrix(), inside));
        state.clip = own.Intersection(state.clip.value_or(own));
    }

    void Fields(FieldList& fields) override { fields("padding", _padding); }

private:
    Vec4 _padding{0};
};

} // namespace Engine
