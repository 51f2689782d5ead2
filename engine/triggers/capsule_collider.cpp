/*
 * Keeps the measures of a capsule, finds its foot, and is registered with the trigger system
 * between enabling and disabling.
 */
#include "engine/triggers/capsule_collider.h"

#include "engine/assets/fields.h"
#include "engine/triggers/trigger_system.h"

namespace Engine
{

void CapsuleCollider::Fields(FieldList& fields)
{
    fields("radius", radius);
    fields("height", height);
    fields("offset", offset);
}

Vec3 CapsuleCollider::Foot() const
{
    // The offset is along the world's axes: the object's turn and scale leave it alone.
    return Transform().Position() + offset;
}

void CapsuleCollider::Check() const
{
    Require(radius > 0, "radius", "must be more than 0");
    // The two round ends alone take up twice the radius.
    Require(height >= 2 * radius, "height", "must be at least twice the radius");
}

void CapsuleCollider::OnEnable()
{
    TriggerSystem::Instance().Add(*this);
}

void CapsuleCollider::OnDisable()
{
    TriggerSystem::Instance().Remove(*this);
}

} // namespace Engine
