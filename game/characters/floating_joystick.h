#pragma once

#include "game/characters/joystick.h"

/// Brings the ring up under the finger, but never so near the rim of the touch area that part of it would lie
/// outside: a press in a corner still leaves the knob its whole way.
class FloatingJoystick : public Joystick
{
public:
    void OnPointerDown(const Engine::PointerEvent& event) override;
};
