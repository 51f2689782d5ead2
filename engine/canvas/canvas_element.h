#pragma once

#include "engine/canvas/canvas_rect.h"
#include "engine/math/color.h"

namespace Engine
{

/// What an object hands down to its own graphics and to all below it.
struct CanvasState
{
    Color tint;
    /// In screen pixels.
    std::optional<Rect> clip;
    /// Applied to the picture only: poses and the places that take the pointer stay as they are.
    Mat4 distortion{1};
    bool takesPointer = true;
    bool isInteractable = true;
    /// Over everything else of the canvas.
    bool isOnTop = false;
};

/// The base of the components that need a `CanvasRect` beside them.
class CanvasElement : public Component
{
public:
    /// The state that reaches `object` from the top of the scene, its own elements included.
    static CanvasState StateAt(const Object& object);

    CanvasRect& Rectangle() const;

    /// Called only while this is live.
    virtual void Affect(CanvasState& /*state*/) const {}

    void Check() const override;

protected:
    CanvasElement() = default;

private:
    mutable Ref<CanvasRect> _rect;
};

} // namespace Engine
