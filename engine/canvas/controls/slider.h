#pragma once

#include "engine/canvas/controls/control.h"

namespace Engine
{

/// A value from 0 to 1, shown from left to right by a fill and a handle that are anchored within their parents.
/// One that is not interactable is a progress bar.
class Slider final : public Control, public DragHandler
{
public:
    float Value() const { return _value; }
    /// Raises `Changed` if it is one.
    void SetValue(float value);

    void OnPointerDown(const PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const PointerEvent& event) override;

    void Fields(FieldList& fields) override;
    void Check() const override;

    Event<float> Changed;

private:
    void Awake() override { Show(); }
    void Show() const;

    float _value = 0;
    /// One of the two may be missing.
    Ref<CanvasRect> _fill;
    Ref<CanvasRect> _handle;
};

} // namespace Engine
