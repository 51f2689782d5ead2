/*
 * Shows a localized caption and pulses its scale with a single looping tween, made in `Awake` and
 * played or paused as the object is enabled or disabled.
 */
#include "game/interface/guide_text.h"

#include "engine/assets/fields.h"
#include "engine/canvas/label.h"
#include "engine/tween/tweens.h"
#include "game/interface/ui_text.h"

using namespace Engine;

void GuideText::Fields(FieldList& fields)
{
    fields("_text", _text);
}

void GuideText::Awake()
{
    _transform = &Owner();
    _tween = Tweens::Scale(Owner(), Vec3(kPulseScale), kPulseSeconds)
                 .SetEase(Ease::InOutQuad)
                 .SetLoops(kForever, Loop::BackAndForth);
}

void GuideText::OnEnable()
{
    _tween.Play();
}

void GuideText::OnDisable()
{
    _tween.Pause();
}

void GuideText::Active(std::string_view id)
{
    // The text is set before the object is shown, so no old caption appears.
    UIText::Localize(*_text, id);
    Owner().SetActive(true);
}

void GuideText::InActive()
{
    Owner().SetActive(false);
}
