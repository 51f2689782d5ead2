/*
 * Registers the camera as a singleton and, in each late update, puts it at the player's position
 * plus the offset while both follow flags are set.
 */
#include "game/core/follow_camera.h"

#include "engine/assets/fields.h"
#include "engine/graphics/camera.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"

void FollowCamera::Awake()
{
    Singletons::followCamera = Instance();
    _camera = Owner().Get<Engine::Camera>();
    // `ChangeWorldToScreen` uses this camera without a check of its own.
    if (!_camera)
        _camera = Engine::Camera::Main();
}

void FollowCamera::LateUpdate()
{
    if (IsFollowingMode && following)
        Transform().SetPosition(GetFollowPosition());
}

Engine::Vec3 FollowCamera::GetFollowPosition() const
{
    const auto game = Singletons::gameManager;
    const auto player = game ? game->PlayerRef() : nullptr;
    // Without a player the result is the present position, so setting it moves nothing.
    return player ? player->Transform().Position() + _offset : Transform().Position();
}

Engine::Vec2 FollowCamera::ChangeWorldToScreen(Engine::Vec3 position) const
{
    return _camera->WorldToScreen(position);
}

void FollowCamera::Fields(Engine::FieldList& fields)
{
    fields("_offset", _offset);
    fields("IsFollowingMode", IsFollowingMode);
}
