/*
 * Keeps an on or off state and switches up to two objects to match; the event goes out last, so
 * listeners find them already switched.
 */
#include "engine/canvas/controls/toggle.h"

namespace Engine
{

void Toggle::Fields(FieldList& fields)
{
    Button::Fields(fields);
    fields("on", _isOn);
    fields("whenOn", _whenOn);
    fields("whenOff", _whenOff);
}

void Toggle::SetOn(bool isOn)
{
    if (std::exchange(_isOn, isOn) == isOn)
        return;
    Show();
    Changed.Raise(isOn);
}

void Toggle::Show() const
{
    if (_whenOn)
        _whenOn->SetActive(_isOn);
    if (_whenOff)
        _whenOff->SetActive(!_isOn);
}

} // namespace Engine
