#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

/// The base of a widget that plays tweens of its own for ever: they start over each time it is shown and stand
/// while it is hidden.
class LoopingWidget : public Engine::Component
{
protected:
    void OnEnable() override;
    void OnDisable() override;

    /// Hands a looping tween, made when the widget wakes, to the widget to show and hide with it.
    void KeepLooping(Engine::Tween tween) { _tweens.Add(tween); }

private:
    Engine::List<Engine::Tween> _tweens;
};
