/*
 * Shows and hides the arrow around one endless tween, which `Init` creates paused; `Init` must
 * therefore run before `Active`.
 */
#include "game/interface/guide_arrow.h"

#include "engine/assets/fields.h"
#include "engine/tween/tweens.h"

using namespace Engine;

void GuideArrow::Fields(FieldList& fields)
{
    fields("_model", _model);
}

void GuideArrow::Init()
{
    _transform = &Owner();
    _modelInitPosition = {0, 5, 0};
    _tween = Tweens::MoveLocal(Owner(), Axis::Y, kBobHeight, kBobSeconds)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(kForever, Loop::BackAndForth)
                 .Pause();
}

void GuideArrow::UnInit()
{
    _transform = nullptr;
    _tween.Kill();
    _tween = {};
}

void GuideArrow::Active(Vec3 offsetPosition)
{
    // The offset adds to the rest height: (0, 2, 0) puts the model at a local height of 7.
    _model->SetLocalPosition(offsetPosition + _modelInitPosition);
    Owner().SetActive(true);
    _tween.Play();
}

void GuideArrow::InActive()
{
    Owner().SetActive(false);
    _tween.Pause();
}
