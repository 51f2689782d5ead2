/*
 * Gathers the state that reaches an object from above, and finds the rectangle beside an element.
 */
#include "engine/canvas/canvas_element.h"

namespace Engine
{

CanvasState CanvasElement::StateAt(const Object& object)
{
    const Ref<Object> parent = object.Parent();
    // Parents come first, so effects add up downwards: two nested groups with alpha 0.5 scale the
    // tint's alpha by 0.25.
    CanvasState state = parent ? StateAt(*parent) : CanvasState();
    for (const auto& component : object.Components())
        if (const auto* element = dynamic_cast<const CanvasElement*>(component.get()); element && element->IsLive())
            element->Affect(state);
    return state;
}

CanvasRect& CanvasElement::Rectangle() const
{
    // Looked up once and then remembered.
    if (!_rect)
        _rect = Owner().Get<CanvasRect>();
    return *_rect;
}

void CanvasElement::Check() const
{
    if (!Owner().Get<CanvasRect>())
        throw Error("this needs a CanvasRect on the same object");
}

} // namespace Engine
