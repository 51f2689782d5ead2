/*
 * Turns the object after each frame's updates, looking the main camera up again whenever it has
 * none.
 */
#include "game/core/look_at_the_camera.h"

#include "engine/graphics/camera.h"
#include "engine/math/rotation.h"
#include "engine/scene/object.h"

void LookAtTheCamera::Awake()
{
    _camera = Engine::Camera::Main();
}

void LookAtTheCamera::LateUpdate()
{
    if (!_camera)
        _camera = Engine::Camera::Main();
    if (!_camera)
        return;
    // Zero length has no direction, so the rotation then stays.
    const Engine::Vec3 away = Transform().Position() - _camera->Transform().Position();
    if (glm::dot(away, away) > 0)
        Transform().SetRotation(Engine::LookRotation(glm::normalize(away)));
}
