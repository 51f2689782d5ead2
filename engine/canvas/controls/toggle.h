#pragma once

#include "engine/canvas/controls/button.h"

namespace Engine
{

/// A button that flips between on and off, and shows one of two objects for it.
class Toggle final : public Button
{
public:
    bool IsOn() const { return _isOn; }
    /// Raises `Changed` if it is one.
    void SetOn(bool isOn);

    void Fields(FieldList& fields) override;

    Event<bool> Changed;

private:
    void Awake() override { Show(); }
    void Act() override { SetOn(!_isOn); }
    void Show() const;

    bool _isOn = false;
    /// Either may be missing.
    Ref<Object> _whenOn;
    Ref<Object> _whenOff;
};

} // namespace Engine
