#pragma once

#include "engine/triggers/collider.h"

namespace Engine
{

/// The body of a walker, for triggers to notice: an upright capsule that stands on the object's position, moved by
/// `offset`. It ignores the object's rotation and scale, and pushes nothing aside.
class CapsuleCollider final : public Collider
{
public:
    void Fields(FieldList& fields) override;
    void Check() const override;

    /// Metres.
    float radius = 0.4f;
    /// Metres from sole to crown.
    float height = 1.9f;
    /// Where the capsule stands from the object's position, in metres along the world's axes: a walker seen from
    /// above at a slant shows its feet a little beyond where it stands, and answers there.
    Vec3 offset = kZero;

    /// The point on the floor that the capsule stands on.
    Vec3 Foot() const;

private:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
