/*
 * Copies the target's pose to this object, on being enabled and on late updates, with the offset
 * turned by the target's rotation.
 */
#include "engine/scene/attachment.h"

#include "engine/assets/fields.h"

namespace Engine
{

void Attachment::Fields(FieldList& fields)
{
    fields("target", _target);
    fields("offset", _offset);
}

void Attachment::OnEnable()
{
    Follow();
}

void Attachment::LateUpdate()
{
    Follow();
}

void Attachment::Follow()
{
    // Without a target the object stays put.
    if (!_target)
        return;
    const Quat rotation = _target->Rotation();
    Transform().SetPosition(_target->Position() + rotation * _offset);
    Transform().SetRotation(rotation);
}

} // namespace Engine
