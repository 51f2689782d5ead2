#pragma once

#include "engine/canvas/canvas_graphic.h"
#include "engine/canvas/pointer_handlers.h"

namespace Engine
{

/// Lifts its object over the rest of the canvas and out of all masks. While it is shown it takes every press, and one
/// outside its rectangle deactivates it.
class Popover final : public CanvasGraphic, public PressHandler, public DragHandler
{
public:
    void Affect(CanvasState& state) const override
    {
        state.isOnTop = true;
        state.clip.reset();
    }

    bool IsHitAt(Vec2 /*screenPoint*/) const override { return true; }
    void Paint(const Brush& /*brush*/) const override {}
    void Fields(FieldList& /*fields*/) override {}

    void OnPointerDown(const PointerEvent& event) override
    {
        if (!Rectangle().ContainsScreenPoint(event.position))
            Owner().SetActive(false);
    }
};

} // namespace Engine
