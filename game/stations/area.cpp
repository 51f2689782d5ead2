#include "game/stations/area.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"

void Area::Fields(Engine::FieldList& fields)
{
    fields("isOutlineTween", isOutlineTween);
    fields("_tweenScale", _tweenScale);
    fields("_tweenTime", _tweenTime);
    fields("_outlineTransform", _outlineTransform);
}

void Area::Awake()
{
    if (_outlineTransform)
        _initOutlineScale = _outlineTransform->LocalScale();
}

void Area::OnEnable()
{
    if (!isOutlineTween || !_outlineTransform)
        return;
    Engine::Object& outline = *_outlineTransform;
    Engine::Tweens::Kill(outline);
    outline.SetLocalScale(_initOutlineScale);
    // The outline lies flat on the floor, so only its two axes in the floor's plane (x and z) grow.
    const Engine::Vec3 big{_initOutlineScale.x * _tweenScale, _initOutlineScale.y, _initOutlineScale.z * _tweenScale};
    Engine::Tweens::Scale(outline, big, _tweenTime)
        .SetEase(Engine::Ease::OutSine)
        .SetLoops(Engine::kForever, Engine::Loop::BackAndForth);
}
