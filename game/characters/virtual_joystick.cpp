/*
 * Turns a mouse or finger press on its own canvas object into a direction and a strength that
 * other code polls. Each frame `Update` either resets the stick, when input is blocked, or hands
 * over to the finger or the mouse path. Both paths move the ring to the press on `Began` and set
 * `touched`; from then on `Steer` derives `inputVector` from the pointer until the release resets
 * it. `Start` comes first, as it finds ring and knob, notes the resting position and turns touch
 * input on.
 */
#include "game/characters/virtual_joystick.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_graphic.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/canvas_system.h"
#include "engine/core/log.h"
#include "engine/graphics/camera.h"
#include "engine/input/flat_collider.h"
#include "engine/input/input.h"
#include "game/core/singletons.h"
#include "game/core/touch_manager.h"
#include "game/interface/ui_manager.h"

using namespace Engine;

namespace
{

/// The mouse, while its button is down, is the finger with this number; real fingers come after it.
constexpr int kMouseFinger = 0;

Vec2 FromAbove(Vec3 vector)
{
    return {vector.x, vector.z};
}

} // namespace

void VirtualJoystick::Fields(FieldList& fields)
{
    fields("bgTransform", bgTransform);
    fields("joystickTransform", joystickTransform);
}

void VirtualJoystick::Awake()
{
    if (!Singletons::touchManager)
        Singletons::touchManager = Owner().Add<TouchManager>();
    if (!Singletons::uiManager)
        Singletons::uiManager = UIManager::Instance();
    _currentDirection = Transform().Forward();
}

void VirtualJoystick::Start()
{
    // Only the first child is tried, whatever it is; without a ring, `Update` does nothing but
    // reset.
    if (!bgTransform)
        for (Object& child : Owner().Children())
        {
            bgTransform = child.Get<CanvasRect>();
            break;
        }
    if (!joystickTransform && bgTransform)
        for (Object& child : bgTransform->Owner().Children())
        {
            joystickTransform = child.Get<CanvasRect>();
            break;
        }
    if (bgTransform)
    {
        joystickPosition = bgTransform->AnchoredPosition();
        bgTransform->SetAnchoredPosition(joystickPosition);
    }
    _isEnableTouch = true;
}

void VirtualJoystick::Update()
{
    const UIManager* ui = Singletons::uiManager.Get();
    // The reset is repeated each frame while input is blocked and clears `touched`, so a press
    // held across a popup does not steer again until a new one begins.
    if (!_isEnableTouch || (ui && ui->OpenPopupCount() != 0) || !bgTransform)
    {
        ClearJoystick();
        return;
    }

    const Touch* mouse = nullptr;
    bool fingers = false;
    for (const Touch& touch : Input::Touches())
    {
        if (touch.finger == kMouseFinger)
            mouse = &touch;
        else
            fingers = true;
    }
    if (fingers)
        ControlWithTouches();
    else
        ControlWithMouse(mouse);
}

void VirtualJoystick::ControlWithMouse(const Touch* mouse)
{
    if (mouse)
        _mousePosition = mouse->position;
    if (mouse && mouse->phase == TouchPhase::Began)
    {
        // A flat collider under the press comes first: its name is logged and the stick stays
        // untouched.
        if (const Ref<FlatCollider> collider = FlatCollider::Raycast(mouse->position))
            Log::Info("{}", collider->Owner().Name());
        else if (HitsSelf(mouse->position, true))
        {
            touched = true;
            MoveRing(mouse->position);
        }
    }

    // Comes before steering, so the frame of the release leaves the stick at zero. The event is
    // raised even if the press began elsewhere.
    if (mouse && mouse->IsOver())
    {
        TouchInputEvent.Raise();
        ClearJoystick();
        return;
    }
    if (!mouse)
    {
        if (inputVector != kZero)
            ClearJoystick();
        return;
    }
    if (touched)
        Steer(mouse->position, false);
}

void VirtualJoystick::ControlWithTouches()
{
    const auto touches = Input::Touches();
    // Claims the first finger over the object, in whatever phase; one that slid onto it is claimed
    // but does not steer, because `touched` is set only on `Began`.
    if (touchFingerId == -1)
        for (const Touch& touch : touches)
            if (touch.finger != kMouseFinger && HitsSelf(touch.position, false))
            {
                touchFingerId = touch.finger;
                break;
            }
    if (touchFingerId == -1)
        return;

    // The finger's state of this frame, or the last that the touch registry kept of it.
    const Touch* finger = nullptr;
    for (const Touch& touch : touches)
        if (touch.finger == touchFingerId)
            finger = &touch;
    if (!finger && Singletons::touchManager)
        finger = Singletons::touchManager->TouchDictionary().Find(touchFingerId);
    // Known to neither source, so the claim is given up without raising `TouchInputEvent`.
    if (!finger)
    {
        touchFingerId = -1;
        ClearJoystick();
        return;
    }

    switch (finger->phase)
    {
    case TouchPhase::Began:
        if (HitsSelf(finger->position, false))
        {
            touched = true;
            MoveRing(finger->position);
        }
        break;
    case TouchPhase::Moved:
    case TouchPhase::Stationary:
        if (touched)
            Steer(finger->position, true);
        break;
    case TouchPhase::Ended:
    case TouchPhase::Canceled:
        TouchInputEvent.Raise();
        touchFingerId = -1;
        ClearJoystick();
        break;
    }
}

bool VirtualJoystick::HitsSelf(Vec2 screenPoint, bool topmost) const
{
    const auto hits = CanvasSystem::RaycastAll(screenPoint);
    if (topmost)
        return !hits.empty() && hits.front() && &hits.front()->Owner() == &Owner();
    for (const Ref<CanvasGraphic>& hit : hits)
        if (hit && &hit->Owner() == &Owner())
            return true;
    return false;
}

void VirtualJoystick::MoveRing(Vec2 screenPoint)
{
    // Screen pixels are divided by the canvas scale to get anchored units: at scale 2, a press 100
    // pixels right of the centre shifts the ring by 50.
    const Vec2 centre = bgTransform->ScreenRect().Centre();
    const float scale = Canvas::ScaleFactor();
    if (scale > 0)
        bgTransform->SetAnchoredPosition(bgTransform->AnchoredPosition() + (screenPoint - centre) / scale);
}

void VirtualJoystick::Steer(Vec2 screenPoint, bool atUnit)
{
    const Rect ring = bgTransform->ScreenRect();
    const Vec2 size = ring.Size();
    // A ring without area would divide by zero below; the previous input is kept instead.
    if (size.x <= 0 || size.y <= 0)
        return;
    const Vec2 offset = (screenPoint - ring.Centre()) / size;
    // Doubling makes the ring's edge length 1: in a ring 200 pixels wide, a pointer 50 right of
    // the centre gives 0.25 and so x = 0.5. Further out, the length is cut to 1 below.
    inputVector = {2 * offset.x, 0, 2 * offset.y};
    const float squared = glm::dot(inputVector, inputVector);
    if (squared > 1 || (atUnit && squared >= 1))
    {
        inputVector = glm::normalize(inputVector);
        inputVectorDistance = 1;
    }
    else
        inputVectorDistance = std::sqrt(squared);
    _currentDirection = inputVector;
    if (joystickTransform)
    {
        // With x = 0.5 and a ring 200 units wide, the knob sits 40 units right of the centre.
        const Vec2 ringSize = bgTransform->Size();
        joystickTransform->SetAnchoredPosition(
            {inputVector.x * ringSize.x * kKnobTravel, inputVector.z * ringSize.y * kKnobTravel});
    }
}

void VirtualJoystick::ClearJoystick()
{
    // `_currentDirection` and `touchFingerId` are left alone: the last heading outlives the
    // release, and the touch path drops its own claim.
    touched = false;
    inputVector = kZero;
    inputVectorDistance = 0;
    if (joystickTransform)
        joystickTransform->SetAnchoredPosition(Vec2(0));
    if (bgTransform)
        bgTransform->SetAnchoredPosition(joystickPosition);
}

float VirtualJoystick::Horizontal() const
{
    // Each axis falls back by itself: with the stick pushed straight up, x is 0 and the device's
    // axis is read.
    return inputVector.x != 0 ? inputVector.x : Input::Axes().x;
}

float VirtualJoystick::Vertical() const
{
    return inputVector.z != 0 ? inputVector.z : Input::Axes().y;
}

Vec2 VirtualJoystick::Direction() const
{
    // The stick's up is the input's z: its y is always 0.
    const Vec2 flat = FromAbove(inputVector);
    return glm::dot(flat, flat) > 0 ? glm::normalize(flat) : Vec2(0);
}

bool VirtualJoystick::IsMove() const
{
    // The limit is on the square, so a length of about 0.14 is needed.
    return glm::dot(inputVector, inputVector) > kClickThreshold;
}

bool VirtualJoystick::IsPointerOverUIObject() const
{
    return _mousePosition && IsPointerOverUIObject(*_mousePosition);
}

bool VirtualJoystick::IsPointerOverUIObject(Vec2 screenPoint)
{
    if (!CanvasSystem::RaycastAll(screenPoint).empty())
        return true;
    return Camera::Main() && FlatCollider::Raycast(screenPoint);
}
