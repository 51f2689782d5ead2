#pragma once

#include "engine/assets/fields.h"

namespace Quillet::UI
{

/// Spins its object about the z axis, as a loading wheel does.
class UISimpleRotation : public Engine::Component
{
public:
    /// Degrees a second; below 0 it turns clockwise.
    float RotationSpeed() const { return _rotationSpeed; }
    void SetRotationSpeed(float speed) { _rotationSpeed = speed; }
    /// Within 0..360.
    float Angle() const { return _rot; }

    void Fields(Engine::FieldList& fields) override { fields("_rotationSpeed", _rotationSpeed); }

private:
    void Update() override;

    float _rotationSpeed = 90;
    float _rot = 0;
};

} // namespace Quillet::UI
