#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_element.h"

namespace Engine
{

class Brush;

/// Something flat that is drawn: on a `Canvas`, or in the world below a `WorldCanvas`. Later siblings lie over
/// earlier ones, and children over their parent.
class CanvasGraphic : public CanvasElement
{
public:
    Engine::Color Color() const { return _color; }
    void SetColor(Engine::Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// One that does also keeps the pointer from what lies under it, even where it is transparent.
    bool TakesPointer() const { return _takesPointer; }
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }
    virtual bool IsHitAt(Vec2 screenPoint) const
    {
        return _takesPointer && Rectangle().ContainsScreenPoint(screenPoint);
    }

    /// In the object's own space.
    virtual void Paint(const Brush& brush) const = 0;
    /// What `Paint` covers, soft shadows aside.
    virtual Rect PaintedRect() const { return Rectangle().LocalRect(); }
    virtual bool IsText() const { return false; }

    void Fields(FieldList& fields) override
    {
        fields("color", _color);
        fields("takesPointer", _takesPointer);
    }

private:
    Engine::Color _color;
    bool _takesPointer = true;
};

} // namespace Engine
