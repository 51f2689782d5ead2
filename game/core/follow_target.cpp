/*
 * Detaches its object on waking and then copies the target's position plus an offset.
 */
#include "game/core/follow_target.h"

#include "engine/assets/fields.h"
#include "engine/scene/object.h"

void FollowTarget::Awake()
{
    // Taken while still a child and set as world angles after detaching, so the former parent's
    // turn drops out.
    _initLocalRotaion = Transform().LocalEuler();
    Owner().SetParent(nullptr);
    if (_followTarget)
        Transform().SetPosition(_followTarget->Position() + _offsetPosition);
    Transform().SetEuler(_initLocalRotaion);
}

void FollowTarget::Update()
{
    if (_followTarget)
        Transform().SetPosition(_followTarget->Position() + _offsetPosition);
}

void FollowTarget::Fields(Engine::FieldList& fields)
{
    fields("_followTarget", _followTarget);
    fields("_offsetPosition", _offsetPosition);
}
