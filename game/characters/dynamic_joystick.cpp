/*
 * Adds a trailing ring to the joystick: each drag first moves the ring, then lets the base limit
 * the input.
 */
#include "game/characters/dynamic_joystick.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_rect.h"

#include <cmath>

using namespace Engine;

void DynamicJoystick::SetMoveThreshold(float threshold)
{
    moveThreshold = std::abs(threshold);
}

void DynamicJoystick::Fields(FieldList& fields)
{
    Joystick::Fields(fields);
    fields("moveThreshold", moveThreshold);
}

void DynamicJoystick::Start()
{
    // Passes the loaded value through the setter, so a negative one becomes positive before any
    // drag uses it.
    SetMoveThreshold(moveThreshold);
    Joystick::Start();
}

void DynamicJoystick::HandleInput(float magnitude, Vec2 normalised, Vec2 radius, Ref<Camera> camera)
{
    DragRingAlong(magnitude, normalised, radius, moveThreshold);
    Joystick::HandleInput(magnitude, normalised, radius, camera);
}
