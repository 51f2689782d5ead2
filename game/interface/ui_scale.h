#pragma once

#include "game/interface/looping_widget.h"

namespace Engine
{
class Object;
} // namespace Engine

/// Pulses its object for ever, from its own size to `_scaleValue` times it and back, each way in `_scaleDuration`
/// seconds. It starts over each time it is shown and stands while hidden.
class UIScale : public LoopingWidget
{
public:
    /// The pulse of one object.
    static Engine::Tween Pulse(Engine::Object& target, float scale, float seconds);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Object> _transform;
    float _scaleValue = 1.1f;
    float _scaleDuration = 0.5f;
};

/// The same pulse on several objects at once.
class UIScaleGroup : public LoopingWidget
{
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    Engine::List<Engine::Ref<Engine::Object>> _transform;
    float _scaleValue = 1.1f;
    float _scaleDuration = 0.5f;
};
