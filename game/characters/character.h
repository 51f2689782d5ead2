#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace Engine
{
class Animator;
} // namespace Engine

/// What the player and the staff have in common: the own object, its animator and the visible model.
class Character : public Engine::Component
{
public:
    Engine::Ref<Engine::Object> ThisObject() const { return &Owner(); }
    Engine::Transform& ThisTransform() const { return Transform(); }
    Engine::Animator& ThisAnimator() const;
    Engine::Ref<Engine::Animator> ThisAnimatorRef() const { return _thisAnimator; }
    Engine::Ref<Engine::Object> ThisModel() const { return _thisModel; }
    Engine::Ref<Engine::Object> ModelTransform() const { return modelTransform; }

    void Fields(Engine::FieldList& fields) override;

    /// The model's own transform, raised a little by the speed boost.
    Engine::Ref<Engine::Object> modelTransform;

protected:
    /// Finds the animator on the own object or, without one there, the first below it, when the data names none.
    virtual void ResetReferences();
    virtual void OnCreate() {}
    void Awake() override;

    mutable Engine::Ref<Engine::Animator> _thisAnimator;
    Engine::Ref<Engine::Object> _thisModel;
};
