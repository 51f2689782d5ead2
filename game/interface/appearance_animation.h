#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine
{
class Object;
} // namespace Engine

/// Hands its object to the game's appearance animation each time it is shown.
class AppearanceAnimation : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;

private:
    Engine::Ref<Engine::Object> _transform;
    Engine::Vec3 _startScale{1};
};

/// Sets the animator's bool parameter `Id` back to false as the animator leaves `state`.
class CheckAnimation : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    std::string Id;
    std::string state;

protected:
    void Awake() override;
};
