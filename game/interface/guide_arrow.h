#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The bobbing 3D arrow over the place where the tutorial sends the player. Its model hangs above the root.
class GuideArrow : public Engine::Component
{
public:
    static constexpr float kBobHeight = 1;
    static constexpr float kBobSeconds = 0.5f;

    void Init();
    void UnInit();
    /// Shows the arrow with its model raised by `offsetPosition` above its rest place.
    void Active(Engine::Vec3 offsetPosition);
    void InActive();
    Engine::Transform& GetTransform() const { return Transform(); }
    Engine::Ref<Engine::Object> GetModelTransform() const { return _model; }

    void Fields(Engine::FieldList& fields) override;

private:
    Engine::Ref<Engine::Object> _transform;
    Engine::Ref<Engine::Object> _model;
    Engine::Vec3 _modelInitPosition{0, 0, 0};
    Engine::Tween _tween;
};
