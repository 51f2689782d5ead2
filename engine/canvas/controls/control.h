#pragma once

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_element.h"
#include "engine/canvas/pointer_handlers.h"

namespace Engine
{

/// The base of what the user operates. It needs a graphic on its object or below to take the pointer for it.
class Control : public CanvasElement, public PressHandler
{
public:
    /// The own flag. A control that is not interactable still keeps the pointer from what lies under it.
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool isInteractable) { _isInteractable = isInteractable; }

    void Fields(FieldList& fields) override { fields("interactable", _isInteractable); }

protected:
    Control() = default;

    /// The own flag and those of the groups above.
    bool Answers() const { return _isInteractable && StateAt(Owner()).isInteractable; }

private:
    bool _isInteractable = true;
};

} // namespace Engine
