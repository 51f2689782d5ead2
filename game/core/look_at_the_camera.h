#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine
{
class Camera;
}

/// A billboard: faces along the line from the camera, so that its front is read from the camera.
class LookAtTheCamera : public Engine::Component
{
protected:
    void Awake() override;

private:
    void LateUpdate() override;

    Engine::Ref<Engine::Camera> _camera;
};
