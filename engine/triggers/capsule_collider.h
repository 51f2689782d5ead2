#pragma once

#include "engine/triggers/collider.h"

namespace Engine
{

/// The body of a walker, for triggers to notice: an upright capsule that stands on the object's position.
/// It ignores the object's rotation and scale, and pushes nothing aside.
class CapsuleCollider final : public Collider
{
public:
    void Fields(FieldList& fields) override;
    void Check() const override;

    /// Metres.
    float radius = 0.4f;
    /// Metres from sole to crown.
    float height = 1.9f;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
