#pragma once

#include "engine/canvas/controls/control.h"

namespace Engine
{

/// Sinks in while it is held. That is only painted, so it never gets in the way of a tween on the object's scale.
class Button : public Control
{
public:
    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnClick(const PointerEvent& event) override;

    void Affect(CanvasState& state) const override;
    void Fields(FieldList& fields) override;

    Event<> Clicked;

protected:
    void OnDisable() override;
    /// What a derived control does with a click, before `Clicked` is raised.
    virtual void Act() {}

private:
    /// From 0 at rest to 1 when fully pressed.
    float Depth() const;
    void SetHeld(bool isHeld);

    float _pressedScale = 0.94f;
    Color _pressedTint{0.92f, 0.92f, 0.92f};
    Color _disabledTint{0.8f, 0.8f, 0.8f};

    bool _isHeld = false;
    float _depthAtChange = 0;
    /// Unscaled seconds.
    double _changedAt = 0;
};

} // namespace Engine
