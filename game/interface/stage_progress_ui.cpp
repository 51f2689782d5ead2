/*
 * Drives the progress bar with three sequences that are built once, kept paused and restarted on
 * demand, so Init must come before showing the bar or tweening its progress. A tweened change
 * shows the bar, restarts the punch, and fills the background first and the slider after it, with
 * the text following the slider. Two of the sequences fade the same group, so starting one pauses
 * the other.
 */
#include "game/interface/stage_progress_ui.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "game/core/my_math.h"
#include "game/core/singletons.h"
#include "game/interface/tmp_integer_text.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_text.h"

using namespace Engine;

void StageProgressUI::Fields(FieldList& fields)
{
    fields("_slider", _slider);
    fields("_sliderBackground", _sliderBackground);
    fields("_slideImage", _slideImage);
    fields("_progressGroup", _progressGroup);
    fields("_progressTransform", _progressTransform);
    fields("_currentImage", _currentImage);
    fields("_currentImageTransform", _currentImageTransform);
    fields("_nextImage", _nextImage);
    fields("_progressText", _progressText);
    fields("_progressStageSprites", _progressStageSprites);
    fields("_commingsoonSprite", _commingsoonSprite);
}

void StageProgressUI::Init()
{
    Object& bar = _progressTransform->Owner();
    CanvasGroup& group = *_progressGroup;

    _sequence = Sequence(*this);
    // Both punches start together at 1.4 s. With no delay the slider arrives at 0.25 + 0.5 = 0.75
    // s, so they come after it.
    _sequence.Insert(kPunchAt, Tweens::PunchAnchored(*_progressTransform, {0, 2.5f}, kPunchSeconds, kPunchSwings, 1))
        .Insert(kPunchAt, Tweens::PunchScale(bar, Vec3(0.1f), kPunchSeconds, kPunchSwings, 1))
        .Keep()
        .Pause();

    _fadeSequence = Sequence(*this);
    // Runs for 0.5 + 10 + 0.5 = 11 s in all, from clear to full and back.
    _fadeSequence.Append(Tweens::Fade(group, 1, kFadeSeconds).From(0.0f))
        .AppendInterval(kHoldSeconds)
        .Append(Tweens::Fade(group, 0, kFadeSeconds))
        .Keep()
        .Pause();

    _fadeSequence2 = Sequence(*this);
    _fadeSequence2.AppendInterval(kHoldSeconds).Append(Tweens::Fade(group, 0, kFadeSeconds)).Keep().Pause();

    Tweens::Pause(group);
    Tweens::Pause(bar);
    group.SetAlpha(0);
}

void StageProgressUI::ShowProgress()
{
    // A bar still fading in or out counts as not shown and starts the full fade again.
    if (_progressGroup->Alpha() < 1)
    {
        _fadeSequence2.Pause();
        _fadeSequence.Restart();
    }
    else
    {
        _fadeSequence.Pause();
        _fadeSequence2.Restart();
    }
}

void StageProgressUI::HideProgress()
{
    _progressGroup->SetAlpha(0);
    _sequence.Pause();
}

void StageProgressUI::SetStage(int stageIndex)
{
    // The stage must have both a colour and a sprite; only the next one may run past the list's
    // end.
    _slideImage->SetColor(Singletons::uiManager->stageGaugeColors[stageIndex]);
    _currentImage->SetSprite(_progressStageSprites[stageIndex]);
    const int next = stageIndex + 1;
    _nextImage->SetSprite(_progressStageSprites.HasIndex(next) ? _progressStageSprites[next] : _commingsoonSprite);
}

void StageProgressUI::SetProgress(float value, bool isUseTween, float delay)
{
    Slider& slider = *_slider;
    // A fill still running would go on overwriting the new value and its text.
    Tweens::Kill(slider);

    if (!isUseTween)
    {
        slider.SetValue(value);
        _sliderBackground->SetFillAmount(value);
        // Rounding up turns 0.995 into 99.5 and then 100, so "Max" shows a little before the bar
        // is full.
        if (const int percent = MyMath::Math::CeilToInt(slider.Value() * 100); percent < 100)
            WritePercent(MyMath::Math::CeilToInt(value * 100));
        else
            WriteMax();
        return;
    }

    ShowProgress();
    _sequence.Restart();
    // The slider waits until the background has arrived: with a delay of 1 s, the background fills
    // from 1 to 1.25 s and the slider from 1.25 to 1.75 s.
    Tweens::Slide(slider, value, kFillSeconds)
        .SetEase(Ease::Linear)
        .SetDelay(delay + kBackgroundFillSeconds)
        .OnUpdate([this] { WritePercent(MyMath::Math::CeilToInt(_slider->Value() * 100)); })
        .OnComplete([this] {
            // "Max" replaces the percentage written on the way; below 100 the percentage stays.
            if (MyMath::Math::CeilToInt(_slider->Value() * 100) >= 100)
                WriteMax();
        });
    Tweens::Kill(*_sliderBackground);
    Tweens::Fill(*_sliderBackground, value, kBackgroundFillSeconds).SetDelay(delay);
}

void StageProgressUI::WritePercent(int percent)
{
    TMP_IntegerText::SetText(*_progressText, int32_t{percent}, {}, progressText100);
}

void StageProgressUI::WriteMax()
{
    UIText::Localize(*_progressText, "Max");
}
