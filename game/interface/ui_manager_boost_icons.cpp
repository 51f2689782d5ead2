// The HUD icons of the running boosts: a gauge that drains over the boost's time, a countdown of five characters,
// and the level pictures of the player's two boosts in the set of the current decoration.
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/areas/boost_area.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_objects.h"

#include <algorithm>
#include <cstdint>

using namespace Engine;
using UIObjects::HideAll;
using UIObjects::ShowAt;

namespace
{

constexpr float kSecondsPerMinute = 60;

} // namespace

// Fills the buffer as 0M:SS with fractions cut off, so 125.7 seconds gives 2 minutes and 5
// seconds, "02:05". The first digit is fixed, so the form fits times under ten minutes. No
// terminating zero is written; readers must pass the buffer's size along.
void UIManager::WriteBoostCountdown(std::array<char, 5>& buffer, float remaining)
{
    // The last frames of a gauge can step past its end; the timer then stays at zero.
    const float left = std::max(remaining, 0.0f);
    const int minutes = static_cast<int>(left / kSecondsPerMinute);
    const int seconds = static_cast<int>(left - kSecondsPerMinute * static_cast<float>(minutes));
    buffer[0] = '0';
    buffer[1] = static_cast<char>('0' + minutes % 10);
    buffer[2] = ':';
    buffer[3] = static_cast<char>('0' + (seconds / 10) % 10);
    buffer[4] = static_cast<char>('0' + seconds % 10);
}

// Starts or restarts one icon for a boost of `seconds`. The icon must be a member of this manager,
// because the tween's callbacks keep a bare pointer to it.
void UIManager::ShowBoostIcon(BoostIcon& icon, float seconds)
{
    if (!icon.icon)
        return;
    icon.icon->SetSiblingIndex(INT32_MAX);
    icon.icon->SetActive(true);
    // A second grant drops the running gauge without completing it, so the icon stays, and starts full again.
    icon.tween.Kill();
    icon.remaining = seconds;
    // Written here as well as in the tween's updates, so the full time shows at once and not the
    // last text of an earlier run.
    WriteBoostCountdown(icon.timeArray, icon.remaining);
    if (icon.timeText)
        icon.timeText->SetText(std::string_view(icon.timeArray.data(), icon.timeArray.size()));
    // The tween runs on the gauge and drives both the countdown and the hiding of the icon, so
    // nothing below applies without one.
    if (!icon.gauge)
        return;
    icon.gauge->SetFillAmount(1);
    // The pointer is good only while the manager lives, which is why both callbacks test `self`
    // before they touch `shown`.
    BoostIcon* const shown = &icon;
    const Ref<UIManager> self = this;
    icon.tween =
        Tweens::Fill(*icon.gauge, 0, seconds)
            .From(1.0f)
            .SetEase(Ease::Linear)
            .OnUpdate([self, shown] {
                if (!self)
                    return;
                // The countdown subtracts its own smoothed frame times and does not read the
                // tween's progress, so text and gauge can differ slightly near the end.
                shown->remaining -= Time::SmoothDelta();
                WriteBoostCountdown(shown->timeArray, shown->remaining);
                if (shown->timeText)
                    shown->timeText->SetText(std::string_view(shown->timeArray.data(), shown->timeArray.size()));
            })
            .OnComplete([self, shown] {
                if (self && shown->icon)
                    shown->icon->SetActive(false);
            });
}

// Shows one level picture and one variant image. The sets of the other decorations are cleared
// too, since the picture shown before may belong to one of them.
void UIManager::ApplyMoveSpeedIcon(int levelIndex, int itemIndex)
{
    for (MoveSpeedBoostLevelIcon& set : playerMoveSpeedLevelItemIcons)
    {
        HideAll(set.levelIcon);
        for (BoostADItemKindForImage& entry : set.playerMoveSpeedItemUI)
            for (const Ref<CanvasImage>& image : entry.kind)
                if (image)
                    image->SetEnabled(false);
    }
    if (playerMoveSpeedLevelItemIcons.IsEmpty())
        return;
    // A decoration without a set of its own uses the first: with two sets, decoration 2 gets set
    // 0.
    const int decoration = Singletons::gameManager->StageDecoration();
    MoveSpeedBoostLevelIcon& set =
        playerMoveSpeedLevelItemIcons[decoration < playerMoveSpeedLevelItemIcons.Count() ? decoration : 0];
    if (!set.levelIcon.IsEmpty())
        ShowAt(set.levelIcon, std::clamp(levelIndex, 0, set.levelIcon.Count() - 1), true);
    // A level past the variant lists takes the entry of the last level picture: level 3 with three
    // lists and three pictures gives entry 2. A negative level passes through and ends at the
    // check below, leaving level picture 0 without a variant.
    const int entryIndex = levelIndex < set.playerMoveSpeedItemUI.Count() ? levelIndex : set.levelIcon.Count() - 1;
    if (entryIndex < 0 || entryIndex >= set.playerMoveSpeedItemUI.Count())
        return;
    const List<Ref<CanvasImage>>& images = set.playerMoveSpeedItemUI[entryIndex].kind;
    if (!images.IsEmpty())
        ShowAt(images, std::clamp(itemIndex, 0, images.Count() - 1), true);
}

void UIManager::ApplyCapacityIcon(int levelIndex)
{
    for (CapacityBoostLevelIcon& set : playerCapacityLevelItemIcons)
        HideAll(set.levelIcon);
    if (playerCapacityLevelItemIcons.IsEmpty())
        return;
    const int decoration = Singletons::gameManager->StageDecoration();
    const CapacityBoostLevelIcon& set =
        playerCapacityLevelItemIcons[decoration < playerCapacityLevelItemIcons.Count() ? decoration : 0];
    if (!set.levelIcon.IsEmpty())
        ShowAt(set.levelIcon, std::clamp(levelIndex, 0, set.levelIcon.Count() - 1), true);
}

// The variant comes from the chosen pad, so this must run before the pad is cleared after the ad.
// Without a pad, or with a level it has no item for, variant 0 is used.
void UIManager::PlayerMoveSpeedBoostIconChange(int boostLevel)
{
    int itemIndex = 0;
    if (selectedBoostArea && boostLevel >= 0 && boostLevel < selectedBoostArea->ItemKind().Count())
        itemIndex = selectedBoostArea->ItemKind()[boostLevel];
    ApplyMoveSpeedIcon(boostLevel, itemIndex);
}

void UIManager::PlayerCapacityBoostIconChange(int boostLevel)
{
    ApplyCapacityIcon(boostLevel);
}

// Carries the current pictures over when the decoration changes. The state is read back from the
// scene objects, so the scan must finish before ApplyMoveSpeedIcon hides them.
void UIManager::PlayerMoveSpeedBoostIconChange()
{
    // The level and variant shown now, the last one found counting, are shown again in the new set.
    int level = 0;
    // Level pictures are found by their active state and variants by their enabled flag, matching
    // how ApplyMoveSpeedIcon switches them off. If nothing is on, level 0 and variant 0 are shown.
    int item = 0;
    for (const MoveSpeedBoostLevelIcon& set : playerMoveSpeedLevelItemIcons)
    {
        for (int k = 0; k < set.levelIcon.Count(); ++k)
            if (set.levelIcon[k] && set.levelIcon[k]->IsActive())
                level = k;
        for (const BoostADItemKindForImage& entry : set.playerMoveSpeedItemUI)
            for (int k = 0; k < entry.kind.Count(); ++k)
                if (entry.kind[k] && entry.kind[k]->IsEnabled())
                    item = k;
    }
    ApplyMoveSpeedIcon(level, item);
}

// Works like the move speed form but without variants: level 2 found in the old set becomes level
// 2 in the new one, clamped to its last picture.
void UIManager::PlayerCapacityBoostIconChange()
{
    int level = 0;
    for (const CapacityBoostLevelIcon& set : playerCapacityLevelItemIcons)
        for (int k = 0; k < set.levelIcon.Count(); ++k)
            if (set.levelIcon[k] && set.levelIcon[k]->IsActive())
                level = k;
    ApplyCapacityIcon(level);
}
