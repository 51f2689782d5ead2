#pragma once

#include "game/characters/joystick.h"

/// How a `VariableJoystick` places its ring.
enum class JoystickType
{
    /// The ring stands where the scene puts it, and only the knob follows the finger.
    Fixed,
    /// The ring comes up under the finger.
    Floating,
    /// As `Floating`, and the ring follows a finger dragged past `moveThreshold` radii.
    Dynamic,
};

/// A joystick whose way of placing the ring can be chosen while the game runs, for a setting of the player's.
class VariableJoystick : public Joystick
{
public:
    JoystickType Type() const { return joystickType; }
    void SetMode(JoystickType type);
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float threshold);

    void OnPointerDown(const Engine::PointerEvent& event) override;

    void Fields(Engine::FieldList& fields) override;

protected:
    void Start() override;
    void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius,
                     Engine::Ref<Engine::Camera> camera) override;

    float moveThreshold = 1;
    JoystickType joystickType = JoystickType::Fixed;

private:
    /// Where the scene put the ring, for the fixed type.
    Engine::Vec2 _fixedPosition{0};
};
