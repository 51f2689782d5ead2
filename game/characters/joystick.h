#pragma once

#include "engine/math/vector.h"
#include "game/core/singleton.h"

/// The on-screen stick that steers the player.
class Joystick : public Engine::Component
{
public:
    /// Hides the stick, zeroes its input and centres its handle.
    void Clear();
    Engine::Vec2 Direction() const { return _input; }

    void Fields(Engine::FieldList& fields) override;

protected:
    Engine::Vec2 _input{0, 0};
};

/// The stick that appears wherever the finger goes down.
class VirtualJoystick : public Joystick
{
public:
    void Fields(Engine::FieldList& fields) override;
};
