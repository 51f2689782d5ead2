#pragma once

#include "engine/canvas/canvas_element.h"
#include "engine/sprites/brush.h"

namespace Engine
{

/// What reaches out of this rectangle, here and below, is neither drawn nor takes the pointer. For the screen only.
class RectMask final : public CanvasElement
{
public:
    void Affect(CanvasState& state) const override
    {
        const Rect own = TransformRect(state.distortion, Rectangle().ScreenRect());
        state.clip = own.Intersection(state.clip.value_or(own));
    }
};

} // namespace Engine
