#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// Turns its object for ever, by `_rotateVector` degrees every `_rotateDuration` seconds about its own axes. It
/// starts over each time it is shown and stands while hidden.
class UIRotation : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Ref<Engine::Object> _transform;
    Engine::Vec3 _rotateVector{0, 0, -360};
    float _rotateDuration = 10;
    Engine::Tween _tween;
};
