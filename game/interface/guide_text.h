#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

#include <string_view>

namespace Engine
{
class Label;
} // namespace Engine

/// The tutorial's caption at the foot of the screen. It pulses gently while it is shown.
class GuideText : public Engine::Component
{
public:
    static constexpr float kPulseScale = 1.1f;
    static constexpr float kPulseSeconds = 0.5f;

    /// Shows the caption of text key `id`.
    void Active(std::string_view id);
    void InActive();

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Object> _transform;
    Engine::Ref<Engine::Label> _text;
    Engine::Tween _tween;
};
