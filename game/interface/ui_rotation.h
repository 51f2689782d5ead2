#pragma once

#include "engine/math/vector.h"
#include "engine/tween/tweens.h"
#include "game/interface/looping_widget.h"

/// Turns its object for ever, by `_rotateVector` degrees every `_rotateDuration` seconds, about its own axes or, with
/// `_rotateMode` `World`, about the world's. It starts over each time it is shown and stands while hidden.
class UIRotation : public LoopingWidget
{
public:
    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    Engine::Ref<Engine::Object> _transform;
    Engine::Vec3 _rotateVector{0, 0, -360};
    float _rotateDuration = 10;
    Engine::TurnAxes _rotateMode = Engine::TurnAxes::Own;
};
