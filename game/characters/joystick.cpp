/*
 * Turns presses and drags into a direction whose parts run from -1 to 1, and shows the ring and
 * knob that go with it. A press places the ring and is then handled as a drag; a drag measures the
 * finger from the ring's centre, drops the unused axis, lets HandleInput limit the length and
 * moves the knob. Release clears it all. Snapping is applied only when Horizontal or Vertical is
 * read, so the stored input stays unsnapped.
 */
#include "game/characters/joystick.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/core/log.h"
#include "engine/math/rotation.h"
#include "game/core/singletons.h"

#include <cmath>

using namespace Engine;

namespace
{

constexpr Vec2 kCentre{0.5f};
/// Inputs shorter than this have no direction.
constexpr float kNoDirection = 1e-5f;

/// Degrees between a direction and straight up, from 0 to 180.
float AngleFromUp(Vec2 direction)
{
    const float length = glm::length(direction);
    if (length < kNoDirection)
        return 0;
    // Rounding can push the quotient just past 1, where acos has no result, hence the clamp.
    return std::acos(std::clamp(direction.y / length, -1.0f, 1.0f)) * kDegreesPerRadian;
}

float Sign(float value)
{
    return value > 0 ? 1.0f : -1.0f;
}

} // namespace

float Joystick::Horizontal() const
{
    return snapX ? SnapFloat(input.x, ::AxisOptions::Horizontal) : input.x;
}

float Joystick::Vertical() const
{
    return snapY ? SnapFloat(input.y, ::AxisOptions::Vertical) : input.y;
}

void Joystick::SetHandleRange(float range)
{
    // A negative range would move the knob away from the finger.
    handleRange = std::abs(range);
}

void Joystick::SetDeadZone(float zone)
{
    deadZone = std::abs(zone);
}

bool Joystick::IsShown() const
{
    return background && background->Owner().IsActive();
}

void Joystick::Clear()
{
    if (background)
        background->Owner().SetActive(false);
    input = Vec2(0);
    if (handle)
        handle->SetAnchoredPosition(Vec2(0));
}

void Joystick::Fields(FieldList& fields)
{
    fields("handleRange", handleRange);
    fields("deadZone", deadZone);
    fields("axisOptions", axisOptions);
    fields("snapX", snapX);
    fields("snapY", snapY);
    fields("background", background);
    fields("handle", handle);
}

void Joystick::Start()
{
    Singletons::Joystick = this;
    SetHandleRange(handleRange);
    SetDeadZone(deadZone);
    baseRect = Owner().Get<CanvasRect>();
    canvas = Owner().GetInParents<Canvas>();
    if (!canvas)
        Log::Error("The Joystick is not placed inside a canvas");

    if (background)
        background->SetPivot(kCentre);
    if (handle)
    {
        // With anchors and pivot all at the centre, an anchored position of zero puts the knob in
        // the middle of the ring, which Clear and OnDrag rely on.
        handle->SetAnchors({kCentre, kCentre});
        handle->SetPivot(kCentre);
        handle->SetAnchoredPosition(Vec2(0));
    }
    if (background)
        background->Owner().SetActive(false);
}

void Joystick::OnPointerDown(const PointerEvent& event)
{
    if (!background)
        return;
    // The ring must be in place before OnDrag, which measures from its centre.
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(event.position));
    background->Owner().SetActive(true);
    OnDrag(event);
}

void Joystick::OnPointerUp(const PointerEvent& /*event*/)
{
    Clear();
}

void Joystick::OnDrag(const PointerEvent& event)
{
    // The interface is drawn straight onto the screen, never through a camera.
    cam = nullptr;
    if (!background)
        return;

    const Vec2 centre{background->Transform().Position()};
    const Vec2 radius = background->Size() * 0.5f;
    const float scale = canvas ? Canvas::ScaleFactor() : 1.0f;
    // A ring without size would make the division below fail.
    if (radius.x <= 0 || radius.y <= 0)
        return;

    // The ring's size is in canvas units and the finger in screen pixels, so the scale joins them.
    // With a radius of 100 and a scale of 2, a finger 100 pixels to the right gives 100 / 200 =
    // 0.5.
    input = (event.position - centre) / (radius * scale);
    FormatInput();
    const float magnitude = glm::length(input);
    HandleInput(magnitude, Normalized(input), radius, cam);
    if (handle)
        handle->SetAnchoredPosition(input * radius * handleRange);
}

void Joystick::HandleInput(float magnitude, Vec2 normalised, Vec2 /*radius*/, Ref<Camera> /*camera*/)
{
    // Lengths between the dead zone and 1 pass unchanged; longer ones are cut to 1 so that the
    // knob stays in range.
    if (magnitude <= deadZone)
        input = Vec2(0);
    else if (magnitude > 1)
        input = normalised;
}

void Joystick::FormatInput()
{
    if (axisOptions == ::AxisOptions::Horizontal)
        input.y = 0;
    else if (axisOptions == ::AxisOptions::Vertical)
        input.x = 0;
}

float Joystick::SnapFloat(float value, ::AxisOptions snapAxis) const
{
    // Sign would turn zero into -1, so a resting stick leaves here.
    if (value == 0)
        return value;
    // With a single axis in use there is no angle to weigh, and any input counts as full.
    if (axisOptions != ::AxisOptions::Both)
        return Sign(value);

    // Within 22.5 degrees of an axis the stick counts as lying on it.
    const float angle = AngleFromUp(input);
    // An input of (0.2, 0.9) lies about 12.5 degrees from up, so Horizontal gives 0 while Vertical
    // gives 1. At 45 degrees both give a full value.
    if (snapAxis == ::AxisOptions::Horizontal)
        return angle < 22.5f || angle > 157.5f ? 0 : Sign(value);
    if (snapAxis == ::AxisOptions::Vertical)
        return angle > 67.5f && angle < 112.5f ? 0 : Sign(value);
    return value;
}

void Joystick::DragRingAlong(float magnitude, Vec2 normalised, Vec2 radius, float threshold)
{
    if (magnitude <= threshold || !background)
        return;
    // By what the finger went past the threshold, in canvas units.
    const Vec2 beyond = normalised * (magnitude - threshold) * radius;
    // With a threshold of 1, a magnitude of 1.5 and a radius of 100, the ring moves 50 units
    // towards the finger.
    background->SetAnchoredPosition(background->AnchoredPosition() + beyond);
}

Vec2 Joystick::ScreenPointToAnchoredPosition(Vec2 screenPosition) const
{
    if (!baseRect || !background)
        return Vec2(0);
    const Vec2 local = baseRect->ScreenToLocal(screenPosition);
    const Vec2 size = baseRect->Size();
    // Moves the origin from the area's pivot to the ring's anchor. In an area 800 wide with pivot
    // 0.5 and anchor 0, a local x of -100 becomes -100 - 0 + 400 = 300.
    return local - background->Anchoring().max * size + baseRect->Pivot() * size;
}
