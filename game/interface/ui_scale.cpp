/*
 * Builds endless pulses on waking and hands them to the base class; the single and the group
 * widget share one builder, so both move alike.
 */
#include "game/interface/ui_scale.h"

#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

using namespace Engine;

Tween UIScale::Pulse(Object& target, float scale, float seconds)
{
    // The pulse starts from scale 1, whatever scale the object had: with 1.1 and 0.5 it grows for
    // half a second, then shrinks for another.
    target.SetLocalScale(kOne);
    return Tweens::Scale(target, Vec3(scale), seconds)
        .SetEase(Ease::Linear)
        .SetLoops(kForever, Loop::BackAndForth)
        .Keep();
}

void UIScale::Fields(FieldList& fields)
{
    fields("_transform", _transform);
    fields("_scaleValue", _scaleValue);
    fields("_scaleDuration", _scaleDuration);
}

void UIScale::Awake()
{
    if (!_transform)
        _transform = &Owner();
    KeepLooping(Pulse(*_transform, _scaleValue, _scaleDuration));
}

void UIScaleGroup::Fields(FieldList& fields)
{
    fields("_transform", _transform);
    fields("_scaleValue", _scaleValue);
    fields("_scaleDuration", _scaleDuration);
}

void UIScaleGroup::Awake()
{
    // Unset entries are passed over.
    for (const Ref<Object>& target : _transform)
        if (target)
            KeepLooping(UIScale::Pulse(*target, _scaleValue, _scaleDuration));
}
