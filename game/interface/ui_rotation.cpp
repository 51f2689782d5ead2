/*
 * Builds one endless turn on waking and hands it to the base class, taking its own object when the
 * scene names none.
 */
#include "game/interface/ui_rotation.h"

#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void UIRotation::Fields(FieldList& fields)
{
    fields("_transform", _transform);
    fields("_rotateVector", _rotateVector);
    fields("_rotateDuration", _rotateDuration);
    fields("_rotateMode", _rotateMode);
}

void UIRotation::Awake()
{
    if (!_transform)
        _transform = &Owner();
    // With whole turns, such as the default -360 degrees, each restart begins at the pose just
    // reached, so no jump shows.
    KeepLooping(Tweens::RotateBy(*_transform, _rotateVector, _rotateDuration, _rotateMode)
                    .SetEase(Ease::Linear)
                    .SetLoops(kForever, Loop::Restart)
                    .Keep());
}
