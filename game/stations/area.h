#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

/// A spot on the floor that reacts to the player: piles, machines, tables' spots, locks and every pad. It can make
/// an outline on the floor pulse for as long as it is shown.
class Area : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }
    Engine::Ref<Engine::Object> thisOutlineTransform() const { return _outlineTransform; }

    bool isOutlineTween = false;
    /// How much the outline grows at the top of a pulse.
    float _tweenScale = 1.2f;
    /// Seconds from small to big.
    float _tweenTime = 0.5f;
    Engine::Ref<Engine::Object> _outlineTransform;

protected:
    /// Derived spots call these first.
    void Awake() override;
    void OnEnable() override;

    Engine::Vec3 _initOutlineScale{1};
};
