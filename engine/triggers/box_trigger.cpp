/*
 * Keeps a box in its object's own space, works out its place in the world on request, and is
 * registered with the trigger system between enabling and disabling.
 */
#include "engine/triggers/box_trigger.h"

#include "engine/assets/fields.h"
#include "engine/triggers/trigger_system.h"

namespace Engine
{

void BoxTrigger::Fields(FieldList& fields)
{
    fields("centre", _centre);
    fields("size", _size);
}

void BoxTrigger::Check() const
{
    Require(_size.x > 0 && _size.y > 0 && _size.z > 0, "size", "must be more than 0 each way");
}

void BoxTrigger::SetBox(Vec3 centre, Vec3 size)
{
    _centre = centre;
    _size = size;
    // The stored world box was made from the old centre and size.
    _placedVersion = 0;
}

OrientedBox BoxTrigger::WorldBox() const
{
    // Half extents, kept positive under a mirroring scale: a size of 2 scaled by -3 gives 3.
    return {Transform().ToWorld(_centre), glm::mat3_cast(Transform().Rotation()),
            glm::abs(_size * Transform().Scale()) * 0.5f};
}

void BoxTrigger::OnEnable()
{
    TriggerSystem::Instance().Add(*this);
}

void BoxTrigger::OnDisable()
{
    TriggerSystem::Instance().Remove(*this);
}

} // namespace Engine
