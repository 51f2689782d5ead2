/*
 * Drives the two loading covers with routines that advance once a frame. A full-screen show or
 * hide goes through StartFade, which finishes any earlier fade, flips the visibility flag, stores
 * the callback and starts Fade; Fade calls it at the end. The flag therefore tells the target
 * state, not whether the fade is over. While it is set, calls to show or hide the partial cover do
 * nothing.
 */
#include "framework/ui/simple_loading_view.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/core/time.h"
#include "engine/math/rotation.h"
#include "engine/sprites/sprite.h"

#include <utility>

namespace Quillet::Util
{
namespace
{

constexpr float kDegreesPerTurn = 360;

void SetActive(Engine::Ref<Engine::Object> object, bool active)
{
    if (Engine::Object* found = object.Get())
        found->SetActive(active);
}

} // namespace

void SimpleLoadingView::ScreenInfo::Fields(Engine::FieldList& fields)
{
    fields("self", Self);
    fields("canvasGroup", CanvasGroup);
    fields("dimd", Dimd);
    fields("thumbnail", Thumbnail);
    fields("thumbnailRtf", ThumbnailRtf);
}

void SimpleLoadingView::Fields(Engine::FieldList& fields)
{
    fields("fullOfScreen", _fullOfScreen);
    fields("partsOfScreen", _partsOfScreen);
}

void SimpleLoadingView::Init(const SimpleLoadingSettings& settings)
{
    _settings = settings;
    SetOpacity(0);

    const SimpleLoadingSettings::FullOfScreen* full = _settings.FullOfScreenInfo();
    if (Engine::CanvasImage* picture = _fullOfScreen.Thumbnail.Get())
    {
        if (full && full->Thumbnail)
            picture->SetSprite(full->Thumbnail);
        // The picture is switched off without a sprite to show, while the partial cover's icon
        // below keeps its template sprite.
        picture->Owner().SetActive(full && full->Thumbnail);
    }
    if (Engine::CanvasImage* cover = _fullOfScreen.Dimd.Get(); cover && full)
        cover->SetColor(full->DimdColor);

    if (const SimpleLoadingSettings::PartsOfScreen* parts = _settings.PartsOfScreenInfo())
    {
        if (Engine::CanvasImage* cover = _partsOfScreen.Dimd.Get())
            cover->SetColor(parts->DimdColor);
        if (Engine::CanvasImage* icon = _partsOfScreen.Thumbnail.Get(); icon && parts->LoadingIcon)
            icon->SetSprite(parts->LoadingIcon);
    }

    SetActive(_fullOfScreen.Self, false);
    SetActive(_partsOfScreen.Self, false);
}

void SimpleLoadingView::ShowFullOfScreen(Engine::Callback<> doneCallback)
{
    // Must come before the fade starts: once the full-screen flag is set, HidePartsOfScreen
    // returns without doing anything.
    HidePartsOfScreen();
    // Also true while the cover is still fading in, so a second show then calls back without
    // waiting.
    if (_isVisibleFullOfScreen)
    {
        if (doneCallback)
            doneCallback();
        return;
    }
    const SimpleLoadingSettings::FullOfScreen* full = _settings.FullOfScreenInfo();
    StartFade(true, full ? full->Duration_show : SimpleLoadingSettings::kDefaultDuration, std::move(doneCallback));
}

void SimpleLoadingView::HideFullOfScreen(Engine::Callback<> doneCallback)
{
    if (!_isVisibleFullOfScreen)
    {
        if (doneCallback)
            doneCallback();
        return;
    }
    const SimpleLoadingSettings::FullOfScreen* full = _settings.FullOfScreenInfo();
    StartFade(false, full ? full->Duration_hide : SimpleLoadingSettings::kDefaultDuration, std::move(doneCallback));
}

// Cuts a running fade short and calls its callback early, leaving the opacity where it was.
void SimpleLoadingView::FinishFullOfScreen()
{
    // A callback may start another fade, whose own callback must not be lost: go on until none waits.
    while (_coFullOfScreen || _doneCallback_fullOfScreen)
    {
        StopRoutine(_coFullOfScreen);
        _coFullOfScreen = {};
        // The member is emptied before the call, so a callback that starts another fade can store
        // its own there.
        if (const Engine::Callback<> waiting = std::exchange(_doneCallback_fullOfScreen, {}))
            waiting();
    }
}

void SimpleLoadingView::StartFade(bool isShowing, float duration, Engine::Callback<> doneCallback)
{
    FinishFullOfScreen();
    _isVisibleFullOfScreen = isShowing;
    if (isShowing)
        SetActive(_fullOfScreen.Self, true);
    // A fade of zero length never waits for a frame, so the callback has to be in place before the
    // routine starts.
    _doneCallback_fullOfScreen = std::move(doneCallback);
    StartRoutine(_coFullOfScreen, Fade(isShowing, duration));
}

Engine::Routine SimpleLoadingView::Fade(bool isShowing, float duration)
{
    if (isShowing)
        SetActive(_fullOfScreen.Self, true);
    const Engine::CanvasGroup* group = _fullOfScreen.CanvasGroup.Get();
    // Starting from the current opacity avoids a jump when a fade is interrupted. A show of 0.25
    // seconds stopped at 0.1 has reached 0.1 / 0.25 = 0.4, and the hide goes down from 0.4 over
    // its own full duration.
    const float start = group ? group->Alpha() : 0;
    const float end = isShowing ? 1 : 0;
    // A duration of zero skips the loop, and with it the division.
    for (float elapsed = 0; elapsed < duration; elapsed += Engine::Time::Delta())
    {
        SetOpacity(start + (end - start) * elapsed / duration);
        co_await Engine::NextFrame();
    }
    // The last step in the loop falls short of the end value, so it is set exactly here.
    SetOpacity(end);
    // The handle is cleared and the cover switched off before the callback runs. If the callback
    // starts a new fade, doing either afterwards would lose the new handle or hide the new cover.
    _coFullOfScreen = {};
    if (!isShowing)
        SetActive(_fullOfScreen.Self, false);
    if (const Engine::Callback<> waiting = std::exchange(_doneCallback_fullOfScreen, {}))
        waiting();
}

// Without a canvas group fades still take their time and call back; only the opacity change is
// missing.
void SimpleLoadingView::SetOpacity(float alpha) const
{
    if (Engine::CanvasGroup* group = _fullOfScreen.CanvasGroup.Get())
        group->SetAlpha(alpha);
}

void SimpleLoadingView::ShowPartsOfScreen()
{
    if (_isVisibleFullOfScreen || _isVisiblePartsOfScreen)
        return;
    _isVisiblePartsOfScreen = true;
    SetActive(_partsOfScreen.Self, true);
    // The angle and the icon's transform are reset together, so each showing starts upright.
    _rotZ_partsOfScreenIcon = 0;
    if (const Engine::CanvasRect* icon = _partsOfScreen.ThumbnailRtf.Get())
    {
        icon->Transform().SetLocalScale(Engine::kOne);
        icon->Transform().SetLocalRotation(Engine::kNoRotation);
    }

    StopRoutine(_coPartsOfScreen);
    const SimpleLoadingSettings::PartsOfScreen* parts = _settings.PartsOfScreenInfo();
    // With no settings group the cover is shown with a motionless icon.
    if (!parts)
        return;
    switch (parts->DirectingStyle)
    {
    case EPartsOfScreenIconDirectingStyle::Rotation: StartRoutine(_coPartsOfScreen, Spin(parts->DirectingSpeed)); break;
    case EPartsOfScreenIconDirectingStyle::HeartBeat: StartRoutine(_coPartsOfScreen, HoldStill()); break;
    }
}

void SimpleLoadingView::HidePartsOfScreen()
{
    if (_isVisibleFullOfScreen || !_isVisiblePartsOfScreen)
        return;
    _isVisiblePartsOfScreen = false;
    StopRoutine(_coPartsOfScreen);
    _coPartsOfScreen = {};
    SetActive(_partsOfScreen.Self, false);
}

Engine::Routine SimpleLoadingView::Spin(float speed)
{
    // The icon is looked up again after each frame, so the routine ends if it has gone.
    while (const Engine::CanvasRect* icon = _partsOfScreen.ThumbnailRtf.Get())
    {
        _rotZ_partsOfScreenIcon -= Engine::Time::Delta() * speed * kDegreesPerTurn;
        // With a positive speed the angle stays within one turn: -363 becomes -3, the same
        // direction, and the float does not lose precision as it spins on. At one turn a second, a
        // frame of 0.02 seconds adds -7.2 degrees.
        if (_rotZ_partsOfScreenIcon < -kDegreesPerTurn)
            _rotZ_partsOfScreenIcon += kDegreesPerTurn;
        icon->Transform().SetLocalEuler({0, 0, _rotZ_partsOfScreenIcon});
        co_await Engine::NextFrame();
    }
    _coPartsOfScreen = {};
}

Engine::Routine SimpleLoadingView::HoldStill()
{
    // The icon stays as it is; the routine only marks the overlay as busy for a frame.
    co_await Engine::NextFrame();
    // Only the routine ends here; the cover stays up until HidePartsOfScreen clears its flag.
    _coPartsOfScreen = {};
}

} // namespace Quillet::Util
