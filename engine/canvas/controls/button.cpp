/*
 * Turns presses into a painted sinking and clicks into an action followed by an event. No state is
 * advanced per frame: SetHeld notes the depth and time of the last change, and Depth derives the
 * present depth from them whenever Affect asks.
 */
#include "engine/canvas/controls/button.h"

#include "engine/core/time.h"

namespace Engine
{
namespace
{

constexpr float kSinkSeconds = 0.05f;
constexpr float kRiseSeconds = 0.12f;

} // namespace

void Button::Fields(FieldList& fields)
{
    Control::Fields(fields);
    fields("pressedScale", _pressedScale);
    fields("pressedTint", _pressedTint);
    fields("disabledTint", _disabledTint);
}

void Button::OnPointerDown(const PointerEvent& /*event*/)
{
    SetHeld(Answers());
}

void Button::OnPointerUp(const PointerEvent& /*event*/)
{
    SetHeld(false);
}

void Button::OnClick(const PointerEvent& /*event*/)
{
    // Asked again, since the button may have stopped answering after the press.
    if (!Answers())
        return;
    Act();
    Clicked.Raise();
}

void Button::OnDisable()
{
    _isHeld = false;
    _depthAtChange = 0;
}

void Button::Affect(CanvasState& state) const
{
    if (!IsInteractable())
        state.tint = state.tint * _disabledTint;
    const float depth = Depth();
    if (depth <= 0)
        return;
    const float scale = Lerp(1.0f, _pressedScale, depth);
    const Vec3 centre = Transform().ToWorld({Rectangle().LocalRect().Centre(), 0});
    // The shift keeps the centre in place: at 200 with a scale of 0.94, 188 + 12 is 200 again.
    state.distortion *= Compose(centre * (1 - scale), kNoRotation, Vec3(scale));
    state.tint = state.tint * Lerp(Color(), _pressedTint, depth);
}

float Button::Depth() const
{
    const auto seconds = static_cast<float>(Time::UnscaledNow() - _changedAt);
    // Held for 0.02 seconds from rest, it is at 0.4; 0.03 seconds after the release it is at 0.4 -
    // 0.25 = 0.15.
    return std::clamp(_depthAtChange + (_isHeld ? seconds / kSinkSeconds : -seconds / kRiseSeconds), 0.0f, 1.0f);
}

void Button::SetHeld(bool isHeld)
{
    // Must come first, because Depth still needs the old time and direction. A release halfway
    // thus rises from where it is, without a jump.
    _depthAtChange = Depth();
    _changedAt = Time::UnscaledNow();
    _isHeld = isHeld;
}

} // namespace Engine
