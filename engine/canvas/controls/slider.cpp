#include "engine/canvas/controls/slider.h"

namespace Engine
{

void Slider::Fields(FieldList& fields)
{
    Control::Fields(fields);
    fields("value", _value);
    fields("fill", _fill);
    fields("handle", _handle);
}

void Slider::Check() const
{
    Control::Check();
    Require(_value >= 0 && _value <= 1, "value", "must be from 0 to 1");
    Require(_fill || _handle, "fill", "a slider needs a fill or a handle");
}

void Slider::SetValue(float value)
{
    // Written so that the NaN of a progress of 0 out of 0 counts as 0.
    value = value > 0 ? std::min(value, 1.0f) : 0;
    if (std::exchange(_value, value) == value)
        return;
    Show();
    Changed.Raise(value);
}

void Slider::OnDrag(const PointerEvent& event)
{
    if (!Answers())
        return;
    const CanvasRect& track = *(_handle ? _handle : _fill)->ParentRect();
    const Rect rect = track.LocalRect();
    SetValue((track.ScreenToLocal(event.position).x - rect.min.x) / rect.Size().x);
}

void Slider::Show() const
{
    if (_fill)
    {
        const Anchors old = _fill->Anchoring();
        _fill->SetAnchors({{0, old.min.y}, {_value, old.max.y}});
        // A fill with round ends has a least width, which must not show for nothing.
        _fill->Owner().SetActive(_value > 0);
    }
    if (_handle)
    {
        const Anchors old = _handle->Anchoring();
        _handle->SetAnchors({{_value, old.min.y}, {_value, old.max.y}});
    }
}

} // namespace Engine
