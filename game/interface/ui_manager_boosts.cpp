// The boost offers: the three floor pads' popups (money, move speed, capacity), the four HUD buttons' popups and their
// rewarded-ad flows. The HUD icons of the running boosts are in ui_manager_boost_icons.cpp.
#include "engine/assets/fields.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/areas/boost_area.h"
#include "game/core/character_data.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/pool_kinds.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/amount_text.h"
#include "game/interface/tmp_integer_text.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_objects.h"
#include "game/stations/money_area.h"
#include "game/stations/table.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <iterator>

using namespace Engine;
using UIObjects::HideAll;
using UIObjects::SetShown;
using UIObjects::ShowAt;
using Placement = Quillet::Common::AdsHelper::EPlacement;

// The Fields methods bind each member to the name under which the scene stores it. The string is
// what must match the scene data, so a member can be renamed as long as its string stays.
void CapacityBoostADLevelIcon::Fields(FieldList& fields)
{
    fields("levelIcon", levelIcon);
}

void BoostADItemKind::Fields(FieldList& fields)
{
    fields("kind", kind);
}

void BoostADItemKindForImage::Fields(FieldList& fields)
{
    fields("kind", kind);
}

void MoveSpeedBoostADLevelIcon::Fields(FieldList& fields)
{
    fields("levelIcon", levelIcon);
    fields("playerMoveSpeedItemUI", playerMoveSpeedItemUI);
}

void MoveSpeedBoostLevelIcon::Fields(FieldList& fields)
{
    fields("levelIcon", levelIcon);
    fields("playerMoveSpeedItemUI", playerMoveSpeedItemUI);
}

namespace
{

// Amounts up to this one are written out whole; larger ones are scaled and get a suffix.
constexpr int kWholeAmountUpTo = 999;
constexpr int kAmountDecimals = 2;
constexpr float kSecondsPerMinute = 60;

// The numbers are those of FloorKind, cast by the callers, so its order must stay money, speed,
// capacity. The pointer leads into the stage and must not be kept beyond it.
const List<Ref<BoostArea>>* PadsOf(const Stage& stage, int kind)
{
    switch (kind)
    {
    case 0: return &stage.moneyADBoostArea;
    case 1: return &stage.playerSpeedADBoostArea;
    default: return &stage.playerCapacityADBoostArea;
    }
}

/// Counts the tables that stand and writes the count to the game core.
int RecountActiveTables(GameManager& game)
{
    int count = 0;
    for (const Ref<Table>& table : game.Tables())
        if (table && table->Owner().IsActive())
            ++count;
    game.SetActiveTableCount(count);
    return count;
}

// Multiplies the stage's base by level + 1 and by the active tables: 5 at level 2 with 4 tables
// gives 5 * 3 * 4 = 60. With no table active the factor is left out, giving 15 and not 0. The
// 64-bit type keeps the product from overflowing before the callers saturate it.
int64_t MoneyBoostBills(int adMoneyValue, int boostLevel, int activeTables)
{
    int64_t bills = int64_t{adMoneyValue} * (int64_t{boostLevel} + 1);
    if (activeTables != 0)
        bills *= activeTables;
    return bills;
}

/// The scene's factors, or the game's defaults where it names none.
const BoostADData& FactorData(const GameManager& game)
{
    // Static because a reference to it is returned; it is built on first use and then shared.
    static const BoostADData kDefaults;
    return game.boostADData ? *game.boostADData : kDefaults;
}

// The numbers follow HudKind: worker capacity, worker speed, price, eating speed. OpenHudBoost and
// OfferHudBoost index their arrays by the same order, so a new or moved kind has to be changed in
// all of these places.
const List<float>& FactorsOf(const BoostADData& data, int hudKind)
{
    switch (hudKind)
    {
    case 0: return data.WorkerCapacityBoost();
    case 1: return data.WorkerMoveSpeedBoost();
    case 2: return data.PlayerPriceUpBoost();
    default: return data.FoodEatSpeedBoost();
    }
}

} // namespace

// Binds the boost members to the scene. The HUD popups and the icons are grouped in structs here
// but stored flat in the scene, so each part carries its full name.
void UIManager::BoostFields(FieldList& fields)
{
    fields("moneyBoostUI", moneyBoostUI);
    fields("moneyBoostMoneyText", moneyBoostMoneyText);
    fields("playerMoveSpeedBoostUI", playerMoveSpeedBoostUI);
    fields("playerMoveSpeedBoostText", playerMoveSpeedBoostText);
    fields("playerMoveSpeedBoostTimeText", playerMoveSpeedBoostTimeText);
    fields("playerMoveSpeedBoostTextTemp", playerMoveSpeedBoostTextTemp);
    fields("playerMoveSpeedBoostTimeTextTemp", playerMoveSpeedBoostTimeTextTemp);
    fields("playerMoveSpeedLevelItemUI", playerMoveSpeedLevelItemUI);
    fields("playerMoveSpeedBoostBackground", playerMoveSpeedBoostBackground);
    fields("playerCapacityBoostUI", playerCapacityBoostUI);
    fields("playerCapacityBoostText", playerCapacityBoostText);
    fields("playerCapacityBoostTimeText", playerCapacityBoostTimeText);
    fields("playerCapacityBoostTextTemp", playerCapacityBoostTextTemp);
    fields("playerCapacityBoostTimeTextTemp", playerCapacityBoostTimeTextTemp);
    fields("playerCapacityLevelItemUI", playerCapacityLevelItemUI);
    fields("playerCapacityBoostBackground", playerCapacityBoostBackground);

    // The field names are kept by the list, so they are written out whole.
    fields("workerCapacityBoostUI", workerCapacityBoost.ui);
    fields("workerCapacityBoostText", workerCapacityBoost.text);
    fields("workerCapacityBoostTimeText", workerCapacityBoost.timeText);
    fields("workerCapacityBoostTextTemp", workerCapacityBoost.textTemp);
    fields("workerCapacityBoostTimeTextTemp", workerCapacityBoost.timeTextTemp);
    fields("workerCapacityBoostADButton", workerCapacityBoost.adButton);
    fields("workerMoveSpeedBoostUI", workerMoveSpeedBoost.ui);
    fields("workerMoveSpeedBoostText", workerMoveSpeedBoost.text);
    fields("workerMoveSpeedBoostTimeText", workerMoveSpeedBoost.timeText);
    fields("workerMoveSpeedBoostTextTemp", workerMoveSpeedBoost.textTemp);
    fields("workerMoveSpeedBoostTimeTextTemp", workerMoveSpeedBoost.timeTextTemp);
    fields("workerMoveSpeedBoostADButton", workerMoveSpeedBoost.adButton);
    fields("playerPriceUpBoostUI", playerPriceUpBoost.ui);
    fields("playerPriceUpBoostText", playerPriceUpBoost.text);
    fields("playerPriceUpBoostTimeText", playerPriceUpBoost.timeText);
    fields("playerPriceUpBoostTextTemp", playerPriceUpBoost.textTemp);
    fields("playerPriceUpBoostTimeTextTemp", playerPriceUpBoost.timeTextTemp);
    fields("playerPriceUpBoostADButton", playerPriceUpBoost.adButton);
    fields("foodEatSpeedBoostUI", foodEatSpeedBoost.ui);
    fields("foodEatSpeedBoostText", foodEatSpeedBoost.text);
    fields("foodEatSpeedBoostTimeText", foodEatSpeedBoost.timeText);
    fields("foodEatSpeedBoostTextTemp", foodEatSpeedBoost.textTemp);
    fields("foodEatSpeedBoostTimeTextTemp", foodEatSpeedBoost.timeTextTemp);
    fields("foodEatSpeedBoostADButton", foodEatSpeedBoost.adButton);
    fields("playerCapacityBoostIcon", playerCapacityBoostIcon.icon);
    fields("playerCapacityBoostGauge", playerCapacityBoostIcon.gauge);
    fields("_playerCapacityTimeText", playerCapacityBoostIcon.timeText);
    fields("playerMoveSpeedBoostIcon", playerMoveSpeedBoostIcon.icon);
    fields("playerMoveSpeedBoostGauge", playerMoveSpeedBoostIcon.gauge);
    fields("_playerMoveSpeedTimeText", playerMoveSpeedBoostIcon.timeText);
    fields("workerCapacityBoostIcon", workerCapacityBoostIcon.icon);
    fields("workerCapacityBoostGauge", workerCapacityBoostIcon.gauge);
    fields("_workerCapacityTimeText", workerCapacityBoostIcon.timeText);
    fields("workerMoveSpeedBoostIcon", workerMoveSpeedBoostIcon.icon);
    fields("workerMoveSpeedBoostGauge", workerMoveSpeedBoostIcon.gauge);
    fields("_workerMoveSpeedTimeText", workerMoveSpeedBoostIcon.timeText);
    fields("playerPriceUpBoostIcon", playerPriceUpBoostIcon.icon);
    fields("playerPriceUpBoostGauge", playerPriceUpBoostIcon.gauge);
    fields("_playerPriceUpTimeText", playerPriceUpBoostIcon.timeText);
    fields("foodEatSpeedBoostIcon", foodEatSpeedBoostIcon.icon);
    fields("foodEatSpeedBoostGauge", foodEatSpeedBoostIcon.gauge);
    fields("_foodEatSpeedTimeText", foodEatSpeedBoostIcon.timeText);
    fields("playerCapacityLevelItemIcons", playerCapacityLevelItemIcons);
    fields("playerMoveSpeedLevelItemIcons", playerMoveSpeedLevelItemIcons);
}

// Worth in money, for display: with a unit of 10, the 60 bills of the example above make 600. The
// unit is widened first so that the multiplication is done in 64 bits and only the final result is
// narrowed.
int UIManager::MoneyBoostAmount(int moneyUnit, int adMoneyValue, int boostLevel, int activeTables)
{
    return GameManager::SaturateMoney(int64_t{moneyUnit} * MoneyBoostBills(adMoneyValue, boostLevel, activeTables));
}

// Appends and does not clear, so the caller empties the text first. The gain is rounded to tens of
// percent: factor 1.5 gives 5 tenths and "50%", and 1.33 gives 3.3, then 3 and "30%".
void UIManager::WriteBoostPercent(std::string& text, std::string_view prefix, float factor)
{
    const int tenths = MyMath::Math::RoundToInt((factor - 1) * 10);
    text.append(prefix);
    fmt::format_to(std::back_inserter(text), "{}%", 10 * tenths);
}

// Leaves its text in _sb and sets no label. Whatever the caller had in the buffer is lost, so it
// must be shown or copied before this call.
void UIManager::WriteDuration(const Ref<Label>& timeTemp, float seconds)
{
    _sb.clear();
    // Written in minutes, with a fraction where there is one: 90 seconds gives 1.5.
    fmt::format_to(std::back_inserter(_sb), "{}", seconds / kSecondsPerMinute);
    _sb.append(size16);
    if (timeTemp)
        _sb.append(timeTemp->Text());
}

// Fills the labels of a floor popup, first the percentages and then the durations. Both texts are
// built in the shared _sb, so the two halves can't be mixed.
void UIManager::WriteFloorTexts(List<Ref<Label>>& values, const Ref<Label>& valueTemp, List<Ref<Label>>& times,
                                const Ref<Label>& timeTemp, float factor)
{
    _sb.clear();
    // The template's text is read afresh on each opening. It must not be one of `values`, or the
    // prefix would grow with every call.
    WriteBoostPercent(_sb, valueTemp ? std::string_view(valueTemp->Text()) : std::string_view(), factor);
    for (const Ref<Label>& label : values)
        if (label)
            label->SetText(_sb);
    WriteDuration(timeTemp, Singletons::gameManager->BoostTime());
    for (const Ref<Label>& label : times)
        if (label)
            label->SetText(_sb);
}

// Floor pads.

void UIManager::MoneyBoostUIOpen()
{
    GameManager& game = *Singletons::gameManager;
    const Stage& stage = game.CurStageData();
    const int level = selectedBoostArea ? selectedBoostArea->boostLevel : 0;
    // The recount comes first because the amount depends on the tables standing now, and it also
    // refreshes the count kept by the game core.
    const int amount = MoneyBoostAmount(stage.MoneyUnit(), stage.AdMoneyValue(), level, RecountActiveTables(game));
    if (moneyBoostMoneyText)
    {
        if (amount <= kWholeAmountUpTo)
            TMP_IntegerText::SetText(*moneyBoostMoneyText, amount);
        else
        {
            const AmountText::Band band = AmountText::BandOf(amount);
            TMP_IntegerText::SetText(*moneyBoostMoneyText, static_cast<float>(amount) * band.factor, {}, band.suffix,
                                     kAmountDecimals);
        }
    }
    SetShown(moneyBoostUI, true);
}

// Opens the move speed popup for the chosen pad's level, or level 0 without a pad. `itemIndex`
// picks the variant picture within that level and is clamped to those present.
void UIManager::PlayerMoveSpeedBoostUIOpen(int itemIndex)
{
    const GameManager& game = *Singletons::gameManager;
    const int level = selectedBoostArea ? selectedBoostArea->boostLevel : 0;
    const List<float>& factors = FactorData(game).PlayerMoveSpeedBoost();
    // A level without a factor leaves the labels as they were; the popup still opens.
    if (level >= 0 && level < factors.Count())
        WriteFloorTexts(playerMoveSpeedBoostText, playerMoveSpeedBoostTextTemp, playerMoveSpeedBoostTimeText,
                        playerMoveSpeedBoostTimeTextTemp, factors[level]);

    const int decoration = game.StageDecoration();
    // The old background is hidden only when this decoration has one to replace it, so the popup
    // is never left without a background by this step.
    if (decoration < playerMoveSpeedBoostBackground.Count())
    {
        HideAll(playerMoveSpeedBoostBackground);
        SetShown(playerMoveSpeedBoostBackground[decoration], true);
    }
    for (MoveSpeedBoostADLevelIcon& set : playerMoveSpeedLevelItemUI)
    {
        HideAll(set.levelIcon);
        if (level >= 0 && level < set.playerMoveSpeedItemUI.Count())
            HideAll(set.playerMoveSpeedItemUI[level].kind);
    }
    if (playerMoveSpeedLevelItemUI.IsEmpty())
    {
        SetShown(playerMoveSpeedBoostUI, true);
        return;
    }
    // A set is used only if it covers both the decoration and the level; otherwise set 0 steps in.
    // Decoration 1 at level 3 with three pictures in set 1 thus falls back to set 0.
    const bool hasSet = decoration < playerMoveSpeedLevelItemUI.Count() &&
                        level < playerMoveSpeedLevelItemUI[decoration].levelIcon.Count();
    MoveSpeedBoostADLevelIcon& set = playerMoveSpeedLevelItemUI[hasSet ? decoration : 0];
    // Set 0 may lack the level as well, in which case its first picture stands in.
    const int shown = level >= 0 && level < set.levelIcon.Count() ? level : 0;
    if (!set.levelIcon.IsEmpty())
    {
        ShowAt(set.levelIcon, shown, true);
        if (shown < set.playerMoveSpeedItemUI.Count())
        {
            const List<Ref<Object>>& variants = set.playerMoveSpeedItemUI[shown].kind;
            if (!variants.IsEmpty())
                ShowAt(variants, std::clamp(itemIndex, 0, variants.Count() - 1), true);
        }
    }
    SetShown(playerMoveSpeedBoostUI, true);
}

// Follows the same path as the move speed popup, but a capacity level has a single picture and no
// variants.
void UIManager::PlayerCapacityBoostUIOpen()
{
    const GameManager& game = *Singletons::gameManager;
    const int level = selectedBoostArea ? selectedBoostArea->boostLevel : 0;
    const List<float>& factors = FactorData(game).PlayerCapacityBoost();
    if (level >= 0 && level < factors.Count())
        WriteFloorTexts(playerCapacityBoostText, playerCapacityBoostTextTemp, playerCapacityBoostTimeText,
                        playerCapacityBoostTimeTextTemp, factors[level]);

    const int decoration = game.StageDecoration();
    if (decoration < playerCapacityBoostBackground.Count())
    {
        HideAll(playerCapacityBoostBackground);
        SetShown(playerCapacityBoostBackground[decoration], true);
    }
    for (CapacityBoostADLevelIcon& set : playerCapacityLevelItemUI)
        HideAll(set.levelIcon);
    if (!playerCapacityLevelItemUI.IsEmpty())
    {
        const bool hasSet = decoration < playerCapacityLevelItemUI.Count() &&
                            level < playerCapacityLevelItemUI[decoration].levelIcon.Count();
        const CapacityBoostADLevelIcon& set = playerCapacityLevelItemUI[hasSet ? decoration : 0];
        ShowAt(set.levelIcon, level >= 0 && level < set.levelIcon.Count() ? level : 0, true);
    }
    SetShown(playerCapacityBoostUI, true);
}

// Ends a floor offer, both when the player closes the popup and after the ad flow. It resumes the
// pads of this kind, hides the popup and restarts the game core's pad check.
void UIManager::CloseFloorBoost(FloorKind kind)
{
    GameManager& game = *Singletons::gameManager;
    try
    {
        // A pad that throws ends this loop, so the pads after it are not resumed; hiding the popup
        // and restarting the check lie outside the try block and still happen.
        for (const Ref<BoostArea>& pad : *PadsOf(game.CurStageData(), static_cast<int>(kind)))
            pad->PlayTween();
    }
    catch (const std::exception&) // NOLINT(bugprone-empty-catch): a pad that has gone ends the resume, unreported
    {
    }
    switch (kind)
    {
    case FloorKind::Money: SetShown(moneyBoostUI, false); break;
    case FloorKind::Speed: SetShown(playerMoveSpeedBoostUI, false); break;
    case FloorKind::Capacity: SetShown(playerCapacityBoostUI, false); break;
    }
    // Stopped before it is started again, so that two checks don't run side by side and the new
    // one begins from its start.
    game.StopRoutine(GameManager::kADObjectCheck);
    game.StartRoutine(GameManager::kADObjectCheck, game.ADObjectCheck());
}

void UIManager::MoneyBoostUIClose()
{
    CloseFloorBoost(FloorKind::Money);
}

void UIManager::PlayerMoveSpeedBoostUIClose()
{
    CloseFloorBoost(FloorKind::Speed);
}

void UIManager::PlayerCapacityBoostUIClose()
{
    CloseFloorBoost(FloorKind::Capacity);
}

// Shared by the three pads. OfferRewardedAd calls the reward first and the follow-up second, and
// that order matters: the reward reads selectedBoostArea, which the follow-up clears.
void UIManager::OfferFloorBoost(FloorKind kind)
{
    static constexpr std::array kPlacements{Placement::money_floor, Placement::boost_floor, Placement::capa_floor};
    const Ref<UIManager> self = this;
    // The reward may hold a bare `this`: it runs either at once within this call or from the ad's
    // callback, which first checks that the manager still exists.
    OfferRewardedAd(
        kPlacements[static_cast<size_t>(kind)], [this, kind] { GrantFloorBoost(kind); },
        [self, kind] {
            // This follow-up also runs when the ad fails or is turned down because another one is
            // showing, so the offer ends with or without a reward.
            if (!self)
                return;
            self->selectedBoostArea = nullptr;
            self->CloseFloorBoost(kind);
            // The stage is asked for again because time has passed during the ad. Every pad of
            // this kind on it is switched off, not just the one the player stood on, and this
            // comes after CloseFloorBoost has resumed them.
            for (const Ref<BoostArea>& pad : *PadsOf(Singletons::gameManager->CurStageData(), static_cast<int>(kind)))
                if (pad)
                    pad->Owner().SetActive(false);
        });
}

void UIManager::MoneyBoostAD()
{
    OfferFloorBoost(FloorKind::Money);
}

void UIManager::PlayerMoveSpeedBoostAD()
{
    OfferFloorBoost(FloorKind::Speed);
}

void UIManager::PlayerCapacityBoostAD()
{
    OfferFloorBoost(FloorKind::Capacity);
}

// Runs as the reward step, while selectedBoostArea still names the pad.
void UIManager::GrantFloorBoost(FloorKind kind)
{
    switch (kind)
    {
    case FloorKind::Money: MoneyBoostADReward(); break;
    case FloorKind::Speed: PlayerMoveSpeedBoostADReward(); break;
    case FloorKind::Capacity: PlayerCapacityBoostADReward(); break;
    }
}

void UIManager::MoneyBoostADReward()
{
    // An ad that ends after the pad was let go, or for another kind of pad, pays nothing.
    const Ref<MoneyBoostArea> pad = dynamic_cast<MoneyBoostArea*>(selectedBoostArea.Get());
    if (!pad)
        return;
    GameManager& game = *Singletons::gameManager;
    // The effect is optional: without a position or a pool it is skipped and the payment goes on.
    if (pad->ADObjectTransform && Singletons::objectPoolManager)
        Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, pad->ADObjectTransform->Position());
    // Counts the tables anew, so the payment follows the tables standing when the ad ends and can
    // differ from the amount the popup showed. The result is a number of bills, without the money
    // unit that MoneyBoostAmount multiplies in.
    const int64_t bills =
        MoneyBoostBills(game.CurStageData().AdMoneyValue(), pad->boostLevel, RecountActiveTables(game));
    if (!pad->moneyArea)
        return;
    // Switched on before the bills are added, so that they go to an active object.
    pad->moneyArea->Owner().SetActive(true);
    pad->moneyArea->AddMoneyCount(GameManager::SaturateMoney(bills));
}

// Unlike the money reward, this one doesn't need a pad: if it is gone, level 0 and kind 0 are
// granted.
void UIManager::PlayerMoveSpeedBoostADReward()
{
    GameManager& game = *Singletons::gameManager;
    const int level = selectedBoostArea ? selectedBoostArea->boostLevel : 0;
    int kind = 0;
    if (selectedBoostArea && level >= 0 && level < selectedBoostArea->ItemKind().Count())
        kind = selectedBoostArea->ItemKind()[level];
    // A boost already running is stopped first, so a second grant starts the time over instead of
    // running twice. ShowBoostIcon restarts the gauge in the same way.
    game.StopRoutine(GameManager::kPlayerMoveSpeedBoostOn);
    game.StartRoutine(GameManager::kPlayerMoveSpeedBoostOn,
                      game.PlayerMoveSpeedBoostOn({.level = level, .kind = kind}));
    // Looks up the same item of the pad as above, so the icon matches the kind passed to the game
    // core.
    PlayerMoveSpeedBoostIconChange(level);
    ShowBoostIcon(playerMoveSpeedBoostIcon, game.BoostTime());
}

// The level goes to both the routine and the icon, and both take their length from the floor boost
// time, not the HUD one.
void UIManager::PlayerCapacityBoostADReward()
{
    GameManager& game = *Singletons::gameManager;
    const int level = selectedBoostArea ? selectedBoostArea->boostLevel : 0;
    game.StopRoutine(GameManager::kPlayerCapacityBoostOn);
    game.StartRoutine(GameManager::kPlayerCapacityBoostOn, game.PlayerCapacityBoostOn(level));
    PlayerCapacityBoostIconChange(level);
    ShowBoostIcon(playerCapacityBoostIcon, game.BoostTime());
}

// HUD buttons.

void UIManager::OpenHudBoost(HudKind kind, int level)
{
    static constexpr std::array kFields{&UIManager::workerCapacityBoost, &UIManager::workerMoveSpeedBoost,
                                        &UIManager::playerPriceUpBoost, &UIManager::foodEatSpeedBoost};
    HudBoostPopup& popup = this->*kFields[static_cast<size_t>(kind)];
    const GameManager& game = *Singletons::gameManager;
    const List<float>& factors = FactorsOf(FactorData(game), static_cast<int>(kind));
    // Returns before anything is written or shown, so a level outside the factors leaves the popup
    // as it was.
    if (level < 0 || level >= factors.Count())
        return;
    _sb.clear();
    WriteBoostPercent(_sb, popup.textTemp ? std::string_view(popup.textTemp->Text()) : std::string_view(),
                      factors[level]);
    if (popup.text)
        popup.text->SetText(_sb);
    // HUD boosts have their own length, UIBoostTime. The percentage label is already set here,
    // because WriteDuration clears the buffer both texts use.
    WriteDuration(popup.timeTextTemp, game.UIBoostTime());
    if (popup.timeText)
        popup.timeText->SetText(_sb);
    SetShown(popup.ui, true);
}

void UIManager::WorkerCapacityBoostUIOpen(int level)
{
    OpenHudBoost(HudKind::WorkerCapacity, level);
}

void UIManager::WorkerMoveSpeedBoostUIOpen(int level)
{
    OpenHudBoost(HudKind::WorkerSpeed, level);
}

void UIManager::PlayerPriceUpBoostUIOpen(int level)
{
    OpenHudBoost(HudKind::PriceUp, level);
}

void UIManager::FoodEatSpeedBoostUIOpen(int level)
{
    OpenHudBoost(HudKind::FoodEatSpeed, level);
}

// Closing a HUD popup only hides it. No pad has to be resumed and no check restarted, as
// CloseFloorBoost must do.
void UIManager::WorkerCapacityBoostUIClose()
{
    SetShown(workerCapacityBoost.ui, false);
}

void UIManager::WorkerMoveSpeedBoostUIClose()
{
    SetShown(workerMoveSpeedBoost.ui, false);
}

void UIManager::PlayerPriceUpBoostUIClose()
{
    SetShown(playerPriceUpBoost.ui, false);
}

void UIManager::FoodEatSpeedBoostUIClose()
{
    SetShown(foodEatSpeedBoost.ui, false);
}

// The HUD counterpart of OfferFloorBoost. Both arrays are indexed by HudKind and must keep its
// order.
void UIManager::OfferHudBoost(HudKind kind)
{
    static constexpr std::array kPlacements{Placement::capa_ui, Placement::boost_ui, Placement::money_ui,
                                            Placement::Unknown};
    static constexpr std::array kFields{&UIManager::workerCapacityBoost, &UIManager::workerMoveSpeedBoost,
                                        &UIManager::playerPriceUpBoost, &UIManager::foodEatSpeedBoost};
    const Ref<UIManager> self = this;
    const auto field = kFields[static_cast<size_t>(kind)];
    OfferRewardedAd(
        kPlacements[static_cast<size_t>(kind)],
        [this, kind, field] {
            // The button goes only when the reward was earned; after a failed ad it stays
            // available.
            GrantHudBoost(kind);
            SetShown((this->*field).adButton, false);
        },
        [self, field] {
            // The popup closes whatever the outcome. `self` is tested because the reward that ran
            // just before may have ended the manager.
            if (self)
                SetShown((self.Get()->*field).ui, false);
        });
}

void UIManager::WorkerCapacityBoostAD()
{
    OfferHudBoost(HudKind::WorkerCapacity);
}

void UIManager::WorkerMoveSpeedBoostAD()
{
    OfferHudBoost(HudKind::WorkerSpeed);
}

void UIManager::PlayerPriceUpBoostAD()
{
    OfferHudBoost(HudKind::PriceUp);
}

void UIManager::FoodEatSpeedBoostAD()
{
    OfferHudBoost(HudKind::FoodEatSpeed);
}

void UIManager::GrantHudBoost(HudKind kind)
{
    switch (kind)
    {
    case HudKind::WorkerCapacity: WorkerCapacityBoostADReward(); break;
    case HudKind::WorkerSpeed: WorkerMoveSpeedBoostADReward(); break;
    case HudKind::PriceUp: PlayerPriceUpBoostADReward(); break;
    case HudKind::FoodEatSpeed: FoodEatSpeedBoostADReward(); break;
    }
}

// The HUD boosts always start at level 0, whatever level their popup showed.

void UIManager::WorkerCapacityBoostADReward()
{
    GameManager& game = *Singletons::gameManager;
    game.StopRoutine(GameManager::kWorkerCapacityBoostOn);
    game.StartRoutine(GameManager::kWorkerCapacityBoostOn, game.WorkerCapacityBoostOn(0));
    ShowBoostIcon(workerCapacityBoostIcon, game.UIBoostTime());
}

void UIManager::WorkerMoveSpeedBoostADReward()
{
    GameManager& game = *Singletons::gameManager;
    game.StopRoutine(GameManager::kWorkerMoveSpeedBoostOn);
    game.StartRoutine(GameManager::kWorkerMoveSpeedBoostOn, game.WorkerMoveSpeedBoostOn(0));
    ShowBoostIcon(workerMoveSpeedBoostIcon, game.UIBoostTime());
}

void UIManager::PlayerPriceUpBoostADReward()
{
    GameManager& game = *Singletons::gameManager;
    game.StopRoutine(GameManager::kPlayerPriceUpBoostOn);
    game.StartRoutine(GameManager::kPlayerPriceUpBoostOn, game.PlayerPriceUpBoostOn(0));
    // The icon takes the same UIBoostTime that OpenHudBoost wrote into the popup, so the countdown
    // begins at the promised length.
    ShowBoostIcon(playerPriceUpBoostIcon, game.UIBoostTime());
}

// Reached through the same ad flow as the others, though its placement is Unknown.
void UIManager::FoodEatSpeedBoostADReward()
{
    GameManager& game = *Singletons::gameManager;
    game.StopRoutine(GameManager::kFoodEatSpeedBoostOn);
    game.StartRoutine(GameManager::kFoodEatSpeedBoostOn, game.FoodEatSpeedBoostOn(0));
    ShowBoostIcon(foodEatSpeedBoostIcon, game.UIBoostTime());
}
