/*
 * Slides two panels and two icons between the centre and a resting place off to the sides, and
 * tilts a decoration as they go. Closing first places the hidden parts at their sides, then shows
 * them and moves them in; opening moves them out and hides each on arrival. A call made while the
 * left panel still moves is dropped, not queued, so a caller must let one move end before asking
 * for the other. The fade is separate and has its own guard.
 */
#include "game/core/transition_manager.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/tween/tweens.h"
#include "game/core/singletons.h"

#include <algorithm>
#include <array>

namespace
{

/// Where the panels and icons rest while the curtain is open, in canvas units from the centre, on a screen no wider
/// than the canvas; a wider one sends them further, off its edges.
constexpr float kOpenPosition = 550;
/// Degrees about the screen's depth axis, and seconds, of the decoration's wobble.
constexpr float kDecoTilt = 12;
constexpr float kDecoTiltSeconds = 0.25f;
constexpr float kDecoSettleStart = 0.5f;
constexpr float kDecoSettleStep = 0.1f;
constexpr std::array<float, 5> kDecoSettleAngles = {-12, 7, -3, 1, 0};

void MoveShown(Engine::CanvasRect& rect, float x, float seconds)
{
    // The callback holds its own reference and tests it, since the object may be gone by the time
    // the tween starts.
    const Engine::Ref<Engine::Object> object = rect.Owner();
    Engine::Tweens::MoveAnchored(rect, Engine::Axis::X, x, seconds).OnStart([object] {
        if (object)
            object->SetActive(true);
    });
}

void MoveHidden(Engine::CanvasRect& rect, float x, float seconds)
{
    const Engine::Ref<Engine::Object> object = rect.Owner();
    Engine::Tweens::MoveAnchored(rect, Engine::Axis::X, x, seconds).OnComplete([object] {
        // Hidden only on arrival, so that the part stays visible all the way out.
        if (object)
            object->SetActive(false);
    });
}

/// Sends a hidden panel or icon to where it rests, so that it comes in from off the screen.
void PlaceHidden(Engine::CanvasRect& rect, float x)
{
    // A part that is already showing keeps its place and moves on from there, instead of jumping
    // to the side.
    if (rect.Owner().IsActiveInScene())
        return;
    rect.SetAnchoredPosition({x, rect.AnchoredPosition().y});
}

void Tilt(Engine::CanvasRect& rect, float degrees, float seconds, float delay = 0)
{
    Engine::Tweens::RotateLocal(rect.Transform(), {0, 0, degrees}, seconds).SetDelay(delay);
}

} // namespace

void TransitionManager::Awake()
{
    Singletons::transitionManager = Instance();
}

void TransitionManager::TransitionClose(float time)
{
    // The left panel stands for all four parts, which start together and take the same time.
    if (Engine::Tweens::IsTweening(leftTransfom->Transform()))
        return;
    const float open = OpenPosition();
    PlaceHidden(*leftTransfom, -open);
    PlaceHidden(*rightTransfom, open);
    PlaceHidden(*leftIconTransfom, -open);
    PlaceHidden(*rightIconTransfom, open);
    // This must follow the placing above, which skips objects that are already active.
    leftTransfom->Owner().SetActive(true);
    // The left icon's width serves for both: with a width of 200 the left icon goes to 100 and the
    // right one to -100.
    const float iconHalf = leftIconTransfom->Size().x / 2;
    MoveShown(*leftTransfom, 0, time);
    MoveShown(*rightTransfom, 0, time);
    MoveShown(*leftIconTransfom, iconHalf, time);
    MoveShown(*rightIconTransfom, -iconHalf, time);
    Tilt(*rightDecoTransfom, kDecoTilt, kDecoTiltSeconds);
    // After the first tilt to 12 degrees, the steps start at 0.5, 0.6, 0.7, 0.8 and 0.9 s and last
    // 0.1 s each, so they run end to end and finish at 1 s. The last angle is 0, which leaves the
    // decoration level. These times do not scale with `time`.
    for (size_t i = 0; i < kDecoSettleAngles.size(); ++i)
        Tilt(*rightDecoTransfom, kDecoSettleAngles[i], kDecoSettleStep,
             kDecoSettleStart + kDecoSettleStep * static_cast<float>(i));
}

void TransitionManager::TransitionOpen(float time)
{
    if (Engine::Tweens::IsTweening(leftTransfom->Transform()))
        return;
    const float open = OpenPosition();
    MoveHidden(*leftTransfom, -open, time);
    MoveHidden(*leftIconTransfom, -open, time);
    MoveHidden(*rightTransfom, open, time);
    MoveHidden(*rightIconTransfom, open, time);
    // The decoration keeps this angle once open, and the next close starts its wobble from there.
    Tilt(*rightDecoTransfom, -kDecoTilt, kDecoTiltSeconds);
}

float TransitionManager::OpenPosition() const
{
    // A panel of 400 and an icon of 200 give 600, which is used; 300 and 100 give 400, so 550 is
    // used. The sizes are read at each call and so follow a resized screen.
    return std::max(kOpenPosition, leftTransfom->Size().x + leftIconTransfom->Size().x);
}

void TransitionManager::FadeOut(float time)
{
    if (Engine::Tweens::IsTweening(*fadeCanvasGroup))
        return;
    fadeCanvasGroup->SetAlpha(0);
    // Touches are blocked from the start of the fade, not just once it is dark; FadeIn releases
    // them only when it has finished.
    fadeCanvasGroup->SetBlocksInput(true);
    Engine::Tweens::Fade(*fadeCanvasGroup, 1, time);
}

void TransitionManager::FadeIn(float time)
{
    // A FadeIn asked for during a FadeOut is dropped, which leaves the screen dark and blocked
    // until it is asked for again.
    if (Engine::Tweens::IsTweening(*fadeCanvasGroup))
        return;
    fadeCanvasGroup->SetAlpha(1);
    const Engine::Ref<Engine::CanvasGroup> group = fadeCanvasGroup;
    Engine::Tweens::Fade(*fadeCanvasGroup, 0, time).OnComplete([group] {
        if (group)
            group->SetBlocksInput(false);
    });
}

void TransitionManager::Fields(Engine::FieldList& fields)
{
    fields("leftTransfom", leftTransfom);
    fields("rightTransfom", rightTransfom);
    fields("leftIconTransfom", leftIconTransfom);
    fields("rightIconTransfom", rightIconTransfom);
    fields("rightDecoTransfom", rightDecoTransfom);
    fields("fadeCanvasGroup", fadeCanvasGroup);
    fields("transitionTime", transitionTime);
}
