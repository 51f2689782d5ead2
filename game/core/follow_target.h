#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// Keeps an object at a fixed offset from another, without turning with it: a shadow or a marker that must not spin
/// with what it follows.
class FollowTarget : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    void Update() override;

    Engine::Ref<Engine::Object> _followTarget;
    Engine::Vec3 _initLocalRotaion{0, 0, 0};
    Engine::Vec3 _offsetPosition{0, 0, 0};
};
