#include "game/core/follow_camera.h"

#include "engine/assets/fields.h"

Engine::Vec3 FollowCamera::GetFollowPosition() const
{
    return Transform().Position() + _offset;
}

Engine::Vec2 FollowCamera::ChangeWorldToScreen(Engine::Vec3 /*position*/) const
{
    return {0, 0};
}

void FollowCamera::Fields(Engine::FieldList& /*fields*/) {}
