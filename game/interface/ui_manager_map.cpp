// The world map and its stage popup, the stage list's offline lines and the welcome-back popup.
#include "engine/assets/fields.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/controls/scroll_view.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/routines/waits.h"
#include "engine/scene/object.h"
#include "game/characters/joystick.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/transition_manager.h"
#include "game/interface/amount_text.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_objects.h"
#include "game/interface/ui_text.h"

#include <fmt/format.h>

#include <iterator>

using namespace Engine;
using UIObjects::SetShown;
using UIObjects::ShowAt;
using Placement = Quillet::Common::AdsHelper::EPlacement;

namespace
{

constexpr RoutineName kOpenWorldMap = "OpenWorldMap";
constexpr RoutineName kCloseWorldMap = "CloseWorldMap";
constexpr RoutineName kOfflineRewardButton = "OfflineRewardButton";
constexpr float kCurtainSeconds = 0.5f;
constexpr float kGetButtonDelay = 1;
// Both limits are compared with the progress of the stage before the chosen one: from 100 the
// stage opens, from 80 to 99 the offer popup is shown.
constexpr int kOpenPercent = 100;
constexpr int kOfferPercent = 80;
// The enter button's x while the offline button is shown beside it; alone it stands at 0.
constexpr float kEnterWithOffline = -80;
constexpr Vec2 kSlotWithOffline{6, -36};
constexpr Vec2 kSlotWithoutOffline{60, -36};

// Gives null both for an index outside the list and for an empty entry, so callers need a single
// test.
template <class T>
T* At(const List<Ref<T>>& items, int index)
{
    return index >= 0 && index < items.Count() ? items[index].Get() : nullptr;
}

// The preference under this key holds 1 once the stage is open. DecideStagePopup and
// StageEnterADReward both write it, so the format must stay the same for saved openings to be
// found.
std::string StageKey(int stage)
{
    return fmt::format("Stage_{}", stage);
}

std::string CafeNameKey(int stage)
{
    return fmt::format("Cafe_Name{}", stage);
}

void ClearJoystick()
{
    if (const Ref<Joystick> joystick = Singletons::Joystick)
        joystick->Clear();
}

/// A stage's income per minute, and the most that its offline income can reach, saturated to 32 bits.
int64_t IncomePerMinute(const InstanceSaveData& record, const Stage& stage)
{
    // The product runs from left to right, so widening the first factor keeps the integer factors
    // after it from overflowing 32 bits. With 10 active tables, a reward of 3 and a unit of 5 it
    // is 10 * 3 * 5 * 2 = 300.
    return int64_t{record.activeTableCount} * stage.OfflineReward() * stage.MoneyUnit() * 2;
}

} // namespace

// Pairs each member with the name it has in the field list. The strings do not follow the C++
// names, so renaming a member leaves its string as it was. The holiday offer's members are listed
// here too.
void UIManager::MapFields(FieldList& fields)
{
    fields("worldMapScrollRect", worldMapScrollRect);
    fields("stagePopup", stagePopup);
    fields("stagePopupNameText", stagePopupNameText);
    fields("stagePopupLogoImage", stagePopupLogoImage);
    fields("stageLogo", stageLogo);
    fields("stagePopupEnterButton", stagePopupEnterButton);
    fields("stagePopupCurrentStage", stagePopupCurrentStage);
    fields("stagePopupProgressGauge", stagePopupProgressGauge);
    fields("stagePopupProgressGaugeText", stagePopupProgressGaugeText);
    fields("stagePopupProgressGaugeImage", stagePopupProgressGaugeImage);
    fields("stagePopupWorkerCountText", stagePopupWorkerCountText);
    fields("stagePopupRewardSpeedText", stagePopupRewardSpeedText);
    fields("stagePopupOfflineText", stagePopupOfflineText);
    fields("stagePopupOfflineButton", stagePopupOfflineButton);
    fields("stageOpenPopup", stageOpenPopup);
    fields("stageOpenPopupNameText", stageOpenPopupNameText);
    fields("stageOpenPopupLogoImage", stageOpenPopupLogoImage);
    fields("stageListUI", stageListUI);
    fields("stageListOfflineBox", stageListOfflineBox);
    fields("stageListOfflineButton", stageListOfflineButton);
    fields("stageListOfflineText", stageListOfflineText);
    fields("offlineRewardUI", offlineRewardUI);
    fields("offlineRewardText", offlineRewardText);
    fields("offlineRewardGetButton", offlineRewardGetButton);
    fields("christmasSkinADButton", christmasSkinADButton);
    fields("christmasSkinADTimeText", christmasSkinADTimeText);
    fields("christmasSkinADUI", christmasSkinADUI);
    fields("christmasSkinADUITimeText", christmasSkinADUITimeText);
}

// Amounts above the money limit are written as the limit, which matters for products such as
// income times minutes.
void UIManager::AppendAmount(std::string& text, int64_t amount)
{
    AmountText::AppendPrice(text, std::min<int64_t>(amount, GameManager::kMaxMoney));
}

// The map's curtain.

void UIManager::WorldMapOpen()
{
    StartRoutine(kOpenWorldMap, OpenWorldMap());
}

void UIManager::WorldMapClose()
{
    StartRoutine(kCloseWorldMap, CloseWorldMap());
}

Routine UIManager::OpenWorldMap()
{
    if (const Ref<TransitionManager> curtain = Singletons::transitionManager)
        curtain->TransitionClose(kCurtainSeconds);
    // Waits exactly as long as the curtain takes to close, so that the map is swapped in behind
    // it.
    co_await Seconds(kCurtainSeconds);
    // Done before the map appears, so that a stick held at that moment does not stay in effect
    // under it.
    ClearJoystick();
    SetShown(worldMapButtonNewPin, false);
    // One half puts the scroll at the middle of its horizontal range.
    if (worldMapScrollRect)
        worldMapScrollRect->SetHorizontalPosition(0.5f);
    SetShown(worldMap, true);
    // Either popup may have been left open on the last visit; the map starts without them.
    SetShown(stagePopup, false);
    SetShown(stageOpenPopup, false);
    // The curtain stays closed for a second half second, so it begins to open one second after the
    // routine started.
    co_await Seconds(kCurtainSeconds);
    if (const Ref<TransitionManager> curtain = Singletons::transitionManager)
        curtain->TransitionOpen(kCurtainSeconds);
}

Routine UIManager::CloseWorldMap()
{
    if (const Ref<TransitionManager> curtain = Singletons::transitionManager)
        curtain->TransitionClose(kCurtainSeconds);
    co_await Seconds(kCurtainSeconds);
    // The popups go with the map, all while the curtain covers the screen.
    SetShown(worldMap, false);
    SetShown(stagePopup, false);
    SetShown(stageOpenPopup, false);
    co_await Seconds(kCurtainSeconds);
    if (const Ref<TransitionManager> curtain = Singletons::transitionManager)
        curtain->TransitionOpen(kCurtainSeconds);
}

// The stage popup.

bool UIManager::DecideStagePopup(int i)
{
    // True tells StagePopupOpen to fill the ordinary popup. False means that the stage stays
    // closed, and the offer popup may already have been shown here.
    GameManager& game = *Singletons::gameManager;
    if (i == 0)
        return true;
    // Past this check i is at least 1 and has a stage, so i - 1 below is a valid lower index.
    if (i < 0 || i >= game.StageDatas().Count())
        return false;
    // A stored 1 settles the matter without looking at progress, so a stage opened by an ad stays
    // open however far the one before it has come.
    const std::string key = StageKey(i);
    if (Prefs::HasKey(key) && Prefs::GetInt(key) == 1)
        return true;
    const List<InstanceSaveData>& records = game.InstanceData();
    // A stage without a record counts as not begun.
    const float previous = i - 1 < records.Count() ? records[i - 1].stageProgress : 0;
    // Rounding up favours the player: 0.991 becomes 100 and opens the stage, and 0.791 becomes 80
    // and brings the offer.
    const int percent = MyMath::Math::CeilToInt(previous * 100);
    if (percent >= kOpenPercent)
    {
        Prefs::SetInt(key, 1);
        return true;
    }
    Prefs::SetInt(key, 0);
    if (percent < kOfferPercent)
        return false;
    SetShown(stageOpenPopup, true);
    try
    {
        // If the logo lookup throws, the name is skipped as well, but the popup is already on
        // screen.
        if (stageOpenPopupLogoImage)
            stageOpenPopupLogoImage->SetSprite(stageLogo[i]);
        if (stageOpenPopupNameText)
            UIText::Localize(*stageOpenPopupNameText, CafeNameKey(i));
    }
    catch (const std::exception&) // NOLINT(bugprone-empty-catch): the popup shows what could be filled
    {
    }
    return false;
}

void UIManager::FillOpenStagePopup(int i)
{
    GameManager& game = *Singletons::gameManager;
    // Has to run before the waiting amounts are read, which WriteStageOffline does after this
    // method returns.
    game.StageOfflineRewardInit();
    // Shown before the lookups by index, so that an exception from one of them leaves a partly
    // filled popup instead of none.
    SetShown(stagePopup, true);
    if (stagePopupLogoImage)
        stagePopupLogoImage->SetSprite(stageLogo[i]);
    InstanceSaveData& record = game.InstanceData()[i];
    const Stage& stage = *game.StageDatas()[i];
    // Works out a progress that was never stored: step 3 of 12 gives 0.25. The casts prevent an
    // integer division, which would give 0. The record is a reference, so the result stays in it
    // and also counts when the next stage is decided.
    if (record.stageProgress == 0 && record.progressIndex > 0 && !stage.stageProgresses.IsEmpty())
        record.stageProgress =
            static_cast<float>(record.progressIndex) / static_cast<float>(stage.stageProgresses.Count());
    if (stagePopupProgressGauge)
        stagePopupProgressGauge->SetValue(record.stageProgress);
    if (stagePopupProgressGaugeText)
    {
        // The text buffer is shared by the methods of this class, so each use must start by
        // clearing or assigning it.
        _sb.clear();
        // Rounded up as in DecideStagePopup, so the percentage shown is the one that opens the
        // next stage.
        fmt::format_to(std::back_inserter(_sb), "{}", MyMath::Math::CeilToInt(record.stageProgress * 100));
        _sb.append(progressText100);
        stagePopupProgressGaugeText->SetText(_sb);
    }
    if (stagePopupProgressGaugeImage)
        stagePopupProgressGaugeImage->SetColor(worldMapStageColor[i]);
    if (stagePopupWorkerCountText)
    {
        _sb.clear();
        fmt::format_to(std::back_inserter(_sb), "{}", record.workerCount);
        stagePopupWorkerCountText->SetText(_sb);
    }
    if (stagePopupRewardSpeedText)
    {
        _sb.assign("+");
        AppendAmount(_sb, IncomePerMinute(record, stage));
        _sb.append("/m");
        stagePopupRewardSpeedText->SetText(_sb);
    }
    if (stagePopupNameText)
        UIText::Localize(*stagePopupNameText, CafeNameKey(i));
}

void UIManager::WriteStageOffline(int i)
{
    GameManager& game = *Singletons::gameManager;
    // Stays 0 when the stage or its record does not exist, so the line can be written for any
    // index.
    int64_t most = 0;
    // 120 minutes at 300 a minute give a most of 36000; the minutes are widened first for the same
    // reason as in IncomePerMinute.
    if (i >= 0 && i < game.InstanceData().Count() && i < game.StageDatas().Count() && game.StageDatas()[i])
        most = int64_t{game.OfflineMaxMinutes()} * IncomePerMinute(game.InstanceData()[i], *game.StageDatas()[i]);
    const List<int>& waiting = game.StageOfflineReward();
    const int amount = i >= 0 && i < waiting.Count() ? waiting[i] : 0;
    _sb.clear();
    if (amount > 0)
    {
        AppendAmount(_sb, amount);
        _sb.append(" / ");
    }
    else
        _sb.append("0 / ");
    AppendAmount(_sb, most);
    if (stagePopupOfflineText)
        stagePopupOfflineText->SetText(_sb);
    SetShown(stagePopupOfflineButton, amount > 0);
    // Only x changes; the button keeps the height it was given in the scene.
    if (stagePopupEnterButton)
        stagePopupEnterButton->SetAnchoredPosition(
            {amount > 0 ? kEnterWithOffline : 0, stagePopupEnterButton->AnchoredPosition().y});
}

void UIManager::StagePopupOpen(int i)
{
    GameManager& game = *Singletons::gameManager;
    // The enter button and the ad buttons of the popup take their stage from here, so it is set
    // even when the stage turns out to be closed.
    selectStageIndex = i;
    SetShown(stagePopupCurrentStage, i == game.StageIndex());
    // Looking at a stage is enough to remove its new mark, whether or not it can be entered.
    ShowAt(worldMapStageNewPin, i, false);
    if (DecideStagePopup(i))
    {
        // The first stage is filled outside the try, so a failure there reaches the caller; for
        // the others it ends here.
        if (i == 0)
            FillOpenStagePopup(i);
        else
        {
            try
            {
                FillOpenStagePopup(i);
            }
            catch (const std::exception&) // NOLINT(bugprone-empty-catch): the popup shows what could be filled
            {
            }
        }
    }
    // Runs for closed stages too and checks the index itself.
    WriteStageOffline(i);
}

// Closes both popups, since DecideStagePopup may have opened either kind.
void UIManager::StagePopupClose()
{
    SetShown(stagePopup, false);
    SetShown(stageOpenPopup, false);
}

void UIManager::MovePins(int next)
{
    // StageIndex() must still name the stage being left, so callers move the pins before
    // StageChange.
    const int current = Singletons::gameManager->StageIndex();
    // Without this return the last two calls would undo the first two and leave the current stage
    // with the ordinary pin.
    if (next == current)
        return;
    ShowAt(worldMapStagePin, next, false);
    ShowAt(worldMapCurStagePin, next, true);
    ShowAt(worldMapStagePin, current, true);
    ShowAt(worldMapCurStagePin, current, false);
}

void UIManager::StagePopupEnter()
{
    StagePopupClose();
    GameManager& game = *Singletons::gameManager;
    // The player is already in this cafe, so only the map has to go.
    if (selectStageIndex == game.StageIndex())
    {
        WorldMapClose();
        return;
    }
    MovePins(selectStageIndex);
    game.StageChange(selectStageIndex);
}

void UIManager::StageEnterADReward(int i)
{
    // Makes the opening permanent: DecideStagePopup finds the 1 on later visits.
    Prefs::SetInt(StageKey(i), 1);
    MovePins(i);
    Singletons::gameManager->StageChange(i);
    // Gives the stage its open look on the map, with the colour its progress bar also uses.
    if (CanvasImage* image = At(worldMapStageImages, i); image && i < worldMapStageColor.Count())
        image->SetColor(worldMapStageColor[i]);
    ShowAt(worldMapLock, i, false);
}

void UIManager::StagePopupEnterAD()
{
    // Copied because the reward runs later, when another stage may have been selected.
    const int stage = selectStageIndex;
    OfferRewardedAd(Placement::next_level, [this, stage] {
        StagePopupClose();
        StageEnterADReward(stage);
    });
}

void UIManager::GetStagePopupOfflineRewardAD()
{
    const int stage = selectStageIndex;
    OfferRewardedAd(Placement::offline_reward, [this, stage] {
        Singletons::gameManager->GetStageOfflineReward(stage);
        // Opening the popup again rewrites the waiting amount and the buttons that depend on it.
        StagePopupOpen(stage);
    });
}

// The stage list.

void UIManager::StageListUIOpen()
{
    SetShown(stageListUI, true);
    SetShown(stageListNewPin, false);
    GameManager& game = *Singletons::gameManager;
    // Comes before the list of waiting amounts is read, as in the stage popup.
    game.StageOfflineRewardInit();
    const List<int>& waiting = game.StageOfflineReward();
    for (int i = 0; i < waiting.Count(); ++i)
    {
        const bool hasIncome = waiting[i] >= 1;
        ShowAt(stageListOfflineBox, i, hasIncome);
        ShowAt(stageListOfflineButton, i, hasIncome);
        if (hasIncome)
            if (Label* label = At(stageListOfflineText, i))
            {
                _sb.assign("+");
                AppendAmount(_sb, waiting[i]);
                label->SetText(_sb);
            }
        const Vec2 place = hasIncome ? kSlotWithOffline : kSlotWithoutOffline;
        // The lock, the enter button and the ad button share one place in a row, so all three move
        // together: x is 6 beside an offline box and 60 without one.
        for (const List<Ref<Object>>* slots : {&stageListLocks, &stageListEnterButton, &stageListEnterADButton})
            if (Object* slot = At(*slots, i))
                if (const Ref<CanvasRect> rect = slot->Get<CanvasRect>())
                    rect->SetAnchoredPosition(place);
    }
}

void UIManager::StageListUIClose()
{
    SetShown(stageListUI, false);
}

void UIManager::StageEnter(int i)
{
    StageListUIClose();
    // The map's pins follow the player into the cafe, as from the stage popup.
    MovePins(i);
    Singletons::gameManager->StageChange(i);
}

void UIManager::StageEnterAD(int i)
{
    OfferRewardedAd(Placement::next_level, [this, i] {
        StageListUIClose();
        StageEnterADReward(i);
    });
}

// Opening the list again after the reward rewrites every row's amount and button.
void UIManager::GetStageOfflineRewardAD(int stageIndex)
{
    OfferRewardedAd(Placement::offline_reward, [this, stageIndex] {
        Singletons::gameManager->GetStageOfflineReward(stageIndex);
        StageListUIOpen();
    });
}

// The welcome-back popup.

void UIManager::OfflineRewardUIOpen(int reward)
{
    if (offlineRewardText)
    {
        _sb.clear();
        AppendAmount(_sb, reward);
        offlineRewardText->SetText(_sb);
    }
    SetShown(offlineRewardUI, true);
    StartRoutine(kOfflineRewardButton, ShowOfflineRewardButton());
}

Routine UIManager::ShowOfflineRewardButton()
{
    // Hidden first, so a button left visible by an earlier popup disappears too; it returns one
    // second later.
    SetShown(offlineRewardGetButton, false);
    co_await Seconds(kGetButtonDelay);
    SetShown(offlineRewardGetButton, true);
}

void UIManager::GetOfflineReward()
{
    Singletons::gameManager->GetOfflineReward(1);
    SetShown(offlineRewardUI, false);
}

void UIManager::GetOfflineRewardAD()
{
    OfferRewardedAd(Placement::offline_reward, [this] {
        // The ad passes 2 where the plain button passes 1.
        Singletons::gameManager->GetOfflineReward(2);
        SetShown(offlineRewardUI, false);
    });
}
