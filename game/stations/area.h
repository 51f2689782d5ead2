#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// The base of every floor spot: pads, money piles, stations' triggers and floor locks, with the pulsing outline.
class Area : public Engine::Component
{
public:
    Engine::Transform& thisTransform() const { return Transform(); }

    void Fields(Engine::FieldList& fields) override;

    bool isOutlineTween = true;
    float _tweenScale = 1.2f;
    /// Seconds of one pulse.
    float _tweenTime = 0.5f;
    Engine::Ref<Engine::Object> _outlineTransform;

protected:
    void Awake() override;
    void OnEnable() override;

    Engine::Vec3 _outlineInitScale{1, 1, 1};
};
