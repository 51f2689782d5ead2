#pragma once

#include "game/characters/joystick.h"

/// A joystick whose ring follows the finger once it is dragged past `moveThreshold` radii, so that the thumb never
/// has to come back to steer the other way.
class DynamicJoystick : public Joystick
{
public:
    float MoveThreshold() const { return moveThreshold; }
    void SetMoveThreshold(float threshold);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Start() override;
    void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius,
                     Engine::Ref<Engine::Camera> camera) override;

    /// In ring radii; at least 0.
    float moveThreshold = 1;
};
