/*
 * Switches the base joystick's ring between staying at its scene position, coming up at the press
 * and following a long drag; each override handles its own mode and leaves the rest to `Joystick`.
 */
#include "game/characters/variable_joystick.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_rect.h"

#include <cmath>

using namespace Engine;

void VariableJoystick::SetMode(JoystickType type)
{
    joystickType = type;
    if (type == JoystickType::Fixed && background)
        background->SetAnchoredPosition(_fixedPosition);
}

void VariableJoystick::SetMoveThreshold(float threshold)
{
    moveThreshold = std::abs(threshold);
}

void VariableJoystick::Fields(FieldList& fields)
{
    Joystick::Fields(fields);
    fields("moveThreshold", moveThreshold);
    fields("joystickType", joystickType);
}

void VariableJoystick::Start()
{
    // Read before `SetMode` below, which for the fixed type writes this position back to the ring.
    if (background)
        _fixedPosition = background->AnchoredPosition();
    // Runs the loaded value through the setter, so a negative one turns positive: -1.5 becomes
    // 1.5.
    SetMoveThreshold(moveThreshold);
    Joystick::Start();
    SetMode(joystickType);
}

void VariableJoystick::OnPointerDown(const PointerEvent& event)
{
    if (joystickType != JoystickType::Fixed)
    {
        Joystick::OnPointerDown(event);
        return;
    }
    if (!background)
        return;
    background->Owner().SetActive(true);
    OnDrag(event);
}

void VariableJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius, Ref<Camera> camera)
{
    if (joystickType == JoystickType::Dynamic)
        DragRingAlong(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}
