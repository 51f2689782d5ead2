#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace Engine
{
class Object;
} // namespace Engine

/// Pulses its object for ever, from its own size to `_scaleValue` times it and back, each way in `_scaleDuration`
/// seconds. It starts over each time it is shown and stands while hidden.
class UIScale : public Engine::Component
{
public:
    /// The pulse of one object.
    static Engine::Tween Pulse(Engine::Object& target, float scale, float seconds);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Object> _transform;
    float _scaleValue = 1.1f;
    float _scaleDuration = 0.5f;
    Engine::Tween _tween;
};

/// The same pulse on several objects at once.
class UIScaleGroup : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::List<Engine::Ref<Engine::Object>> _transform;
    float _scaleValue = 1.1f;
    float _scaleDuration = 0.5f;
    Engine::List<Engine::Tween> _tweenList;
};
