#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/core/singleton.h"

namespace Engine
{
class Camera;
}

/// The main camera: it follows the player at a fixed offset, rigidly, without smoothing. Its rotation is scene data.
class FollowCamera : public Singleton<FollowCamera>
{
public:
    /// The player's position plus the offset; the camera's own position without a player.
    Engine::Vec3 GetFollowPosition() const;
    /// The screen point of a world position.
    Engine::Vec2 ChangeWorldToScreen(Engine::Vec3 position) const;
    Engine::Vec3 Offset() const { return _offset; }
    void SetOffset(Engine::Vec3 offset) { _offset = offset; }
    Engine::Transform& ThisTransform() const { return Transform(); }
    /// Whether the stations and pads should ignore the player: the camera is off on a scripted move.
    bool IsHeld() const { return IsFollowingMode && !following; }

    void Fields(Engine::FieldList& fields) override;

    /// Whether the camera follows the player at all (scene data).
    bool IsFollowingMode = true;
    /// Cleared while a scripted move or a stage change holds the camera.
    bool following = true;

protected:
    void Awake() override;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Camera> _camera;
    Engine::Vec3 _offset{-20, 20, -25};
};
