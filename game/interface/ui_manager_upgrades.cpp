/*
 * Runs six upgrades on two popups, one for staff and one for the player. Opening a popup refreshes
 * its slots; a buy button leads to Purchase and an ad button to OfferUpgradeAd, and both end in
 * ApplyUpgrade, which raises the level, updates the view and saves. Levels live in the game
 * manager and are read afresh through LevelOf; the level is also the index of the next price and
 * of the next dot. At the maximum that index can lie past the prices, so IsAtMaximum must be asked
 * before a price is read.
 */
#include "engine/assets/fields.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_emitter.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/analytics_helper.h"
#include "game/characters/worker.h"
#include "game/core/character_data.h"
#include "game/core/game_manager.h"
#include "game/core/haptic_tap.h"
#include "game/core/helper.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/interface/amount_text.h"
#include "game/interface/ui_manager.h"
#include "game/interface/ui_objects.h"
#include "game/interface/ui_text.h"

using namespace Engine;
using Quillet::Common::AdsHelper;
using Quillet::Common::AnalyticsHelper;
using UIObjects::SetShown;

namespace
{

using UpgradeSlot = UIManager::UpgradeSlot;

constexpr float kSlotPopPower = 0.2f;
constexpr float kEffectStartScale = 0.6f;
constexpr float kEffectEndScale = 1.3f;
constexpr float kEffectSeconds = 0.35f;
/// The text of a slot at its maximum; the same in every language.
constexpr std::string_view kMaxText = "Max";

// The slots that share a popup. They are refreshed as a group, because paying for one can put the
// others out of reach.
constexpr std::array kStaffSlots{UpgradeSlot::WorkerCapacity, UpgradeSlot::WorkerSpeed, UpgradeSlot::WorkerEmploy};
constexpr std::array kPlayerSlots{UpgradeSlot::PlayerCapacity, UpgradeSlot::PlayerSpeed, UpgradeSlot::PlayerPrice};

bool IsStaffSlot(UpgradeSlot slot)
{
    return slot == UpgradeSlot::WorkerCapacity || slot == UpgradeSlot::WorkerSpeed || slot == UpgradeSlot::WorkerEmploy;
}

GameManager& Game()
{
    return *Singletons::gameManager;
}

// Looked up at each call, so the helpers follow a change of stage without holding a stale
// reference.
const Stage& CurStage()
{
    return Game().CurStageData();
}

/// The slot's price array, in bills; empty when the stage has no design data for it.
const List<int>& Prices(UpgradeSlot slot)
{
    // Static, because the function returns a reference that must outlive the call. The empty list
    // makes IsAtMaximum true at level 0, so a slot without data cannot be bought.
    static const List<int> none;
    const Stage& stage = CurStage();
    switch (slot)
    {
    case UpgradeSlot::WorkerCapacity:
        return stage.workerUpgradeData ? stage.workerUpgradeData->WorkerCapacityUpgradePrice() : none;
    case UpgradeSlot::WorkerSpeed:
        return stage.workerUpgradeData ? stage.workerUpgradeData->WorkerSpeedUpgradePrice() : none;
    case UpgradeSlot::WorkerEmploy:
        return stage.workerUpgradeData ? stage.workerUpgradeData->WorkerEmployPrice() : none;
    case UpgradeSlot::PlayerCapacity:
        return stage.playerUpgradeData ? stage.playerUpgradeData->PlayerCapacityUpgradePrice() : none;
    case UpgradeSlot::PlayerSpeed:
        return stage.playerUpgradeData ? stage.playerUpgradeData->PlayerSpeedUpgradePrice() : none;
    case UpgradeSlot::PlayerPrice:
        return stage.playerUpgradeData ? stage.playerUpgradeData->PlayerPriceUpgradePrice() : none;
    }
    return none;
}

// The level counts the upgrades already made, so it is also the index of the next price: at level
// 2 the third entry is due. For hiring, the number of workers serves as the level.
int LevelOf(UpgradeSlot slot)
{
    const GameManager& game = Game();
    switch (slot)
    {
    case UpgradeSlot::WorkerCapacity: return game.WorkerMaxCountLevel();
    case UpgradeSlot::WorkerSpeed: return game.WorkerMoveSpeedLevel();
    case UpgradeSlot::WorkerEmploy: return game.WorkerCount();
    case UpgradeSlot::PlayerCapacity: return game.PlayerMaxCountLevel();
    case UpgradeSlot::PlayerSpeed: return game.PlayerMoveSpeedLevel();
    case UpgradeSlot::PlayerPrice: return game.PlayerPriceUpLevel();
    }
    return 0;
}

/// Through the levels' own setters, with what they do besides storing.
void RaiseLevel(UpgradeSlot slot)
{
    GameManager& game = Game();
    // Read once before the setter runs; each call raises the level by exactly one and checks no
    // limit, which is left to ApplyUpgrade.
    const int next = LevelOf(slot) + 1;
    switch (slot)
    {
    case UpgradeSlot::WorkerCapacity: game.SetWorkerMaxCountLevel(next); break;
    case UpgradeSlot::WorkerSpeed: game.SetWorkerMoveSpeedLevel(next); break;
    case UpgradeSlot::WorkerEmploy: game.SetWorkerCount(next); break;
    case UpgradeSlot::PlayerCapacity: game.SetPlayerMaxCountLevel(next); break;
    case UpgradeSlot::PlayerSpeed: game.SetPlayerMoveSpeedLevel(next); break;
    case UpgradeSlot::PlayerPrice: game.SetPlayerPriceUpLevel(next); break;
    }
}

AdsHelper::EPlacement PlacementOf(UpgradeSlot slot)
{
    using enum AdsHelper::EPlacement;
    // Indexed by the slot's numeric value without a range check, so the order must match the
    // declaration of UpgradeSlot. A new slot needs an entry at the same position here and in
    // EventTypeOf.
    constexpr std::array kPlacements{worker_capacity, worker_speed, worker_employ,
                                     player_capacity, player_speed, player_price};
    return kPlacements[static_cast<size_t>(slot)];
}

AnalyticsHelper::EUpgradeType EventTypeOf(UpgradeSlot slot)
{
    using enum AnalyticsHelper::EUpgradeType;
    // Bound to the order of UpgradeSlot in the same way as the placements above.
    constexpr std::array kTypes{Worker_Capacity,  Worker_Speed, Worker_Employ,
                                Player_Capcarity, Player_Speed, Player_Price};
    return kTypes[static_cast<size_t>(slot)];
}

/// The next worker to hire, if the stage has one at that place.
Worker* NextWorker()
{
    // Workers are hired in list order, so with 2 hired the next one is at index 2. The result is
    // null past the end and also for an empty entry.
    const auto& workers = CurStage().Workers();
    const int index = Game().WorkerCount();
    return workers.HasIndex(index) ? workers[index].Get() : nullptr;
}

bool IsAtMaximum(UpgradeSlot slot)
{
    const int level = LevelOf(slot);
    // With 5 prices, levels 0 to 4 can still be raised and level 5 is the maximum.
    if (level >= Prices(slot).Count())
        return true;
    // Hiring has a second limit, the workers placed in the stage: with 5 prices but 3 workers it
    // ends at 3.
    return slot == UpgradeSlot::WorkerEmploy && level >= CurStage().Workers().Count();
}

// Turns a price entry into money: an entry of 30 with a unit of 10 costs 300. The entry is widened
// first so that large products do not overflow an int.
int64_t MoneyPrice(int entry)
{
    return int64_t{entry} * CurStage().MoneyUnit();
}

// Having exactly the price is enough.
bool CanPay(int entry)
{
    return Game().Money() >= MoneyPrice(entry);
}

} // namespace

// The field names are flat while the members sit inside one view per slot, so each string has to
// be matched to its view by hand. A swapped pair would compile and show up only on screen.
void UIManager::UpgradeFields(FieldList& fields)
{
    fields("hrUpgradeUI", hrUpgradeUI);
    fields("workerSpeedUpgradeSlot", workerSpeedUpgrade.slot);
    fields("workerSpeedUpgradePriceText", workerSpeedUpgrade.priceText);
    fields("workerSpeedUpgradeDisableButtonPriceText", workerSpeedUpgrade.disableButtonPriceText);
    fields("workerSpeedUpgradePoints", workerSpeedUpgrade.points);
    fields("workerSpeedUpgradeDisableButton", workerSpeedUpgrade.disableButton);
    fields("workerSpeedUpgradeADDisableButton", workerSpeedUpgrade.adDisableButton);
    fields("workerSpeedUpgradeMaxButton", workerSpeedUpgrade.maxButton);
    fields("workerSpeedUpgradeADMaxButton", workerSpeedUpgrade.adMaxButton);
    fields("workerSpeedUpgradeEffect", workerSpeedUpgrade.effect);
    fields("workerCapacityUpgradeSlot", workerCapacityUpgrade.slot);
    fields("workerCapacityUpgradePriceText", workerCapacityUpgrade.priceText);
    fields("workerCapacityUpgradeDisableButtonPriceText", workerCapacityUpgrade.disableButtonPriceText);
    fields("workerCapacityUpgradePoints", workerCapacityUpgrade.points);
    fields("workerCapacityUpgradeDisableButton", workerCapacityUpgrade.disableButton);
    fields("workerCapacityUpgradeADDisableButton", workerCapacityUpgrade.adDisableButton);
    fields("workerCapacityUpgradeMaxButton", workerCapacityUpgrade.maxButton);
    fields("workerCapacityUpgradeADMaxButton", workerCapacityUpgrade.adMaxButton);
    fields("workerCapacityUpgradeEffect", workerCapacityUpgrade.effect);
    // Hiring has no ad cover in this list. RefreshSlot raises that cover only for worker capacity
    // and speed, while nobody is hired.
    fields("workerEmploySlot", workerEmploy.slot);
    fields("workerEmployPriceText", workerEmploy.priceText);
    fields("workerEmployDisableButtonPriceText", workerEmploy.disableButtonPriceText);
    fields("workerEmployPoints", workerEmploy.points);
    fields("workerEmployDisableButton", workerEmploy.disableButton);
    fields("workerEmployMaxButton", workerEmploy.maxButton);
    fields("workerEmployADMaxButton", workerEmploy.adMaxButton);
    fields("workerEmployEffect", workerEmploy.effect);

    fields("playerUpgradeUI", playerUpgradeUI);
    fields("playerSpeedUpgradeSlot", playerSpeedUpgrade.slot);
    fields("playerSpeedUpgradePriceText", playerSpeedUpgrade.priceText);
    fields("playerSpeedUpgradeDisableButtonPriceText", playerSpeedUpgrade.disableButtonPriceText);
    fields("playerSpeedUpgradePoints", playerSpeedUpgrade.points);
    fields("playerSpeedUpgradeDisableButton", playerSpeedUpgrade.disableButton);
    fields("playerSpeedUpgradeMaxButton", playerSpeedUpgrade.maxButton);
    fields("playerSpeedUpgradeADMaxButton", playerSpeedUpgrade.adMaxButton);
    fields("playerSpeedUpgradeEffect", playerSpeedUpgrade.effect);
    fields("playerCapacityUpgradeSlot", playerCapacityUpgrade.slot);
    fields("playerCapacityUpgradePriceText", playerCapacityUpgrade.priceText);
    fields("playerCapacityUpgradeDisableButtonPriceText", playerCapacityUpgrade.disableButtonPriceText);
    fields("playerCapacityUpgradePoints", playerCapacityUpgrade.points);
    fields("playerCapacityUpgradeDisableButton", playerCapacityUpgrade.disableButton);
    fields("playerCapacityUpgradeMaxButton", playerCapacityUpgrade.maxButton);
    fields("playerCapacityUpgradeADMaxButton", playerCapacityUpgrade.adMaxButton);
    fields("playerCapacityUpgradeEffect", playerCapacityUpgrade.effect);
    fields("playerPriceUpgradeSlot", playerPriceUpgrade.slot);
    fields("playerPriceUpgradePriceText", playerPriceUpgrade.priceText);
    fields("playerPriceUpgradeDisableButtonPriceText", playerPriceUpgrade.disableButtonPriceText);
    fields("playerPriceUpgradePoints", playerPriceUpgrade.points);
    fields("playerPriceUpgradeDisableButton", playerPriceUpgrade.disableButton);
    fields("playerPriceUpgradeMaxButton", playerPriceUpgrade.maxButton);
    fields("playerPriceUpgradeADMaxButton", playerPriceUpgrade.adMaxButton);
    fields("playerPriceUpgradeEffect", playerPriceUpgrade.effect);
}

void UIManager::BindUpgradeButtons()
{
    constexpr std::array kAllSlots{UpgradeSlot::WorkerCapacity, UpgradeSlot::WorkerSpeed, UpgradeSlot::WorkerEmploy,
                                   UpgradeSlot::PlayerCapacity, UpgradeSlot::PlayerSpeed, UpgradeSlot::PlayerPrice};
    // One loop serves all six cards, so a card needs no handler of its own as long as its children
    // carry the expected names.
    for (const UpgradeSlot slot : kAllSlots)
    {
        const Ref<Object>& card = ViewOf(slot).slot;
        if (!card)
            continue;
        // The buttons are found by child name, so renaming "Buy" or "Ad" in the scene leaves the
        // button without a handler and gives no message.
        if (const Ref<Object> buy = card->Find("Buy"))
            if (const Ref<Button> button = buy->Get<Button>())
                button->Clicked.Subscribe(*this, [this, slot] { Purchase(slot); });
        if (const Ref<Object> ad = card->Find("Ad"))
            if (const Ref<Button> button = ad->Get<Button>())
                button->Clicked.Subscribe(*this, [this, slot] { OfferUpgradeAd(slot); });
    }
}

UpgradeSlotView& UIManager::ViewOf(UpgradeSlot slot)
{
    switch (slot)
    {
    case UpgradeSlot::WorkerCapacity: return workerCapacityUpgrade;
    case UpgradeSlot::WorkerSpeed: return workerSpeedUpgrade;
    case UpgradeSlot::WorkerEmploy: return workerEmploy;
    case UpgradeSlot::PlayerCapacity: return playerCapacityUpgrade;
    case UpgradeSlot::PlayerSpeed: return playerSpeedUpgrade;
    case UpgradeSlot::PlayerPrice: return playerPriceUpgrade;
    }
    // Reached only by a value outside the enumeration; the function must still return a reference
    // to something that exists.
    return workerCapacityUpgrade;
}

void UIManager::WritePrice(UpgradeSlotView& view, int entry)
{
    _sb.clear();
    // An entry of 0 or less is written as a word in the player's language instead of a number.
    if (entry < 1)
    {
        if (view.priceText)
            UIText::Localize(*view.priceText, "Free");
        if (view.disableButtonPriceText)
            UIText::Localize(*view.disableButtonPriceText, "Free");
        return;
    }
    // The cover has a price label of its own, so both labels get the same text and agree whichever
    // is visible.
    AmountText::AppendPrice(_sb, MoneyPrice(entry));
    if (view.priceText)
        view.priceText->SetText(_sb);
    if (view.disableButtonPriceText)
        view.disableButtonPriceText->SetText(_sb);
}

void UIManager::ShowMaximum(UpgradeSlotView& view)
{
    // The cover for missing money gives way to the one for the maximum, since no price is left to
    // compare with.
    SetShown(view.disableButton, false);
    SetShown(view.maxButton, true);
    SetShown(view.adMaxButton, true);
    if (view.priceText)
        view.priceText->SetText(kMaxText);
    if (view.disableButtonPriceText)
        view.disableButtonPriceText->SetText(kMaxText);
}

void UIManager::ColourPoints(UpgradeSlotView& view, int level) const
{
    // At level 2, dots 0 and 1 take the second colour and the rest take the first. Every dot is
    // painted, so a lower level after a change of stage shows correctly too.
    for (int k = 0; k < view.points.Count(); ++k)
        if (CanvasImage* point = view.points[k].Get())
            point->SetColor(pointColor[k < level ? 1 : 0]);
}

/// The slot as it stands: its price or its maximum, its covers and its dots.
void UIManager::RefreshSlot(UpgradeSlot slot)
{
    UpgradeSlotView& view = ViewOf(slot);
    // Comes first because the price lookup in the other branch is valid only below the maximum.
    if (IsAtMaximum(slot))
        ShowMaximum(view);
    else
    {
        SetShown(view.maxButton, false);
        SetShown(view.adMaxButton, false);
        WritePrice(view, Prices(slot)[LevelOf(slot)]);
        // Capacity and speed stay covered until someone is hired. Hiring itself is exempt,
        // otherwise the first worker could never be taken on.
        const bool isNobodyHired = slot != UpgradeSlot::WorkerEmploy && IsStaffSlot(slot) && Game().WorkerCount() < 1;
        if (isNobodyHired)
        {
            // Both ways are covered here, however much money there is.
            SetShown(view.disableButton, true);
            SetShown(view.adDisableButton, true);
        }
        else
        {
            // With staff present, money decides about the buy button only; the ad button is open
            // regardless.
            RefreshDisabled(slot);
            SetShown(view.adDisableButton, false);
        }
    }
    ColourPoints(view, LevelOf(slot));
}

void UIManager::RefreshDisabled(UpgradeSlot slot)
{
    UpgradeSlotView& view = ViewOf(slot);
    // The maximum is tested first, and the short circuit keeps the price from being read past the
    // end of its array.
    SetShown(view.disableButton, !IsAtMaximum(slot) && !CanPay(Prices(slot)[LevelOf(slot)]));
}

void UIManager::HRUpgradeUIOpen()
{
    // Refreshed before the popup is shown, so that it does not appear with old prices or dots.
    for (const UpgradeSlot slot : kStaffSlots)
        RefreshSlot(slot);
    SetShown(hrUpgradeUI, true);
    for (const UpgradeSlot slot : {UpgradeSlot::WorkerSpeed, UpgradeSlot::WorkerCapacity, UpgradeSlot::WorkerEmploy})
        if (const Ref<Object>& card = ViewOf(slot).slot)
            Helper::CreateAnimation(*card, kSlotPopPower);
}

void UIManager::HRUpgradeUIClose()
{
    SetShown(hrUpgradeUI, false);
}

void UIManager::PlayerUpgradeUIOpen()
{
    for (const UpgradeSlot slot : kPlayerSlots)
        RefreshSlot(slot);
    SetShown(playerUpgradeUI, true);
    // The pop is played after the popup is shown; a slot without a card is passed over.
    for (const UpgradeSlot slot : {UpgradeSlot::PlayerSpeed, UpgradeSlot::PlayerCapacity, UpgradeSlot::PlayerPrice})
        if (const Ref<Object>& card = ViewOf(slot).slot)
            Helper::CreateAnimation(*card, kSlotPopPower);
}

void UIManager::PlayerUpgradeUIClose()
{
    SetShown(playerUpgradeUI, false);
}

void UIManager::Purchase(UpgradeSlot slot)
{
    // Everything is checked before the money goes: a refused purchase takes nothing.
    if (IsAtMaximum(slot))
        return;
    UpgradeSlotView& view = ViewOf(slot);
    const int level = LevelOf(slot);
    // Kept in a variable because ApplyUpgrade raises the level, after which the same lookup would
    // give the next price.
    const int entry = Prices(slot)[level];
    // A level without a dot to colour is refused as well, even when a price exists for it.
    if (!CanPay(entry) || level >= view.points.Count())
        return;
    // The maximum compares only counts, so an empty entry in the worker list gets past it and is
    // caught here.
    if (slot == UpgradeSlot::WorkerEmploy && !NextWorker())
    {
        Log::Warning("[UIManager] No worker to hire at {}", level);
        return;
    }
    // A press while the card is still being animated is ignored, so quick taps do not each buy a
    // level.
    if (view.slot && Tweens::IsTweening(*view.slot))
        return;

    Game().AddMoney(-MoneyPrice(entry));
    // Raised after the money has changed, so listeners read the new balance.
    Game().ItemChange.Raise();
    ApplyUpgrade(slot);
    // Reports the price entry, not the amount multiplied by the money unit.
    AnalyticsHelper::SendUpgradeEvent(EventTypeOf(slot), entry);
}

void UIManager::OfferUpgradeAd(UpgradeSlot slot)
{
    // A level that does not exist is neither offered nor granted.
    if (IsAtMaximum(slot) || (slot == UpgradeSlot::WorkerEmploy && !NextWorker()))
        return;
    // The slot is captured by value for the later callback. ApplyUpgrade takes no money, so the
    // reward costs the player nothing.
    OfferRewardedAd(PlacementOf(slot), [this, slot] { ApplyUpgrade(slot); });
}

void UIManager::ApplyUpgrade(UpgradeSlot slot)
{
    // Checked again because an ad's reward arrives later, and the level may have reached its
    // maximum since the offer.
    if (IsAtMaximum(slot))
        return;
    Worker* hired = nullptr;
    if (slot == UpgradeSlot::WorkerEmploy)
    {
        // Must be fetched before RaiseLevel: afterwards the count has moved on and NextWorker
        // would give the worker behind this one.
        hired = NextWorker();
        if (!hired)
            return;
        hired->ThisAgent().SetEnabled(true);
        hired->Owner().SetActive(true);
    }
    UpgradeSlotView& view = ViewOf(slot);
    // The old level is the index of the dot being earned: going from 2 to 3 colours dot 2, the
    // third one.
    const int level = LevelOf(slot);
    if (view.points.HasIndex(level) && view.points[level])
        view.points[level]->SetColor(pointColor[1]);
    // Everything below relies on the new level, above all ShowLevelApplied, which looks up the
    // next price.
    RaiseLevel(slot);
    if (hired)
        Singletons::objectPoolManager->PopFromPool(ParticleType::BuildEffect, hired->Transform().Position() + kUp);
    HapticTap::Light();
    PlayEffect(view);
    // The new speed goes to every worker of the stage, hired or not, so those hired later have it
    // already. It is read after the level was raised.
    if (slot == UpgradeSlot::WorkerSpeed)
        for (const Ref<Worker>& worker : CurStage().Workers())
            if (worker)
                worker->ThisAgent().SetSpeed(CurStage().WorkerMoveSpeed());
    ShowLevelApplied(slot);
    // Saved last, once the level and a hired worker are in place.
    Game().SaveInstanceData();
}

void UIManager::ShowLevelApplied(UpgradeSlot slot)
{
    UpgradeSlotView& view = ViewOf(slot);
    // The level just gained may have been the last, and then there is no further price to write.
    if (IsAtMaximum(slot))
    {
        ShowMaximum(view);
        return;
    }
    SetShown(view.maxButton, false);
    SetShown(view.adMaxButton, false);
    WritePrice(view, Prices(slot)[LevelOf(slot)]);
    if (!IsStaffSlot(slot))
    {
        // The payment has changed the balance, so each slot of this popup is compared with it
        // again, including the one just raised.
        for (const UpgradeSlot each : kPlayerSlots)
            RefreshDisabled(each);
        return;
    }
    for (const UpgradeSlot each : kStaffSlots)
    {
        // The first hire opens the other two slots' ad buttons: there is somebody to train now.
        if (slot == UpgradeSlot::WorkerEmploy && each != UpgradeSlot::WorkerEmploy && !IsAtMaximum(each))
            SetShown(ViewOf(each).adDisableButton, false);
        // Runs for every staff slot after any staff upgrade, since affordability may have changed
        // for each of them.
        RefreshDisabled(each);
    }
}

void UIManager::PlayEffect(UpgradeSlotView& view) const
{
    if (!view.effect)
        return;
    Object& effect = *view.effect;
    // Switching it off and on restarts the effect when the previous one is still showing.
    effect.SetActive(false);
    effect.SetActive(true);
    if (const Ref<ParticleEmitter> emitter = effect.Get<ParticleEmitter>())
        emitter->Play();
    // Ends an earlier tween before the scale is reset, so that the two do not pull at the same
    // object.
    Tweens::Kill(effect);
    effect.SetLocalScale(Vec3(kEffectStartScale));
    const Ref<Object> shown = &effect;
    // Grows from 0.6 to 1.3 in 0.35 seconds and then hides. The reference is tested because the
    // object may be gone by then.
    Tweens::Scale(effect, Vec3(kEffectEndScale), kEffectSeconds).OnComplete([shown] {
        if (shown)
            shown->SetActive(false);
    });
}

// This and the five methods after it are entry points without arguments, each tied to one slot.
// They go through Purchase and so share its checks and its payment.
void UIManager::WorkerCapacityUpgradePurchase()
{
    Purchase(UpgradeSlot::WorkerCapacity);
}

void UIManager::WorkerSpeedUpgradePurchase()
{
    Purchase(UpgradeSlot::WorkerSpeed);
}

void UIManager::WorkerEmployPurchase()
{
    Purchase(UpgradeSlot::WorkerEmploy);
}

void UIManager::PlayerCapacityUpgradePurchase()
{
    Purchase(UpgradeSlot::PlayerCapacity);
}

void UIManager::PlayerSpeedUpgradePurchase()
{
    Purchase(UpgradeSlot::PlayerSpeed);
}

void UIManager::PlayerPriceUpUpgradePurchase()
{
    Purchase(UpgradeSlot::PlayerPrice);
}

// The ad counterparts of the purchases: the level is granted only through the reward callback of
// OfferUpgradeAd.
void UIManager::WorkerCapacityUpgradeAD()
{
    OfferUpgradeAd(UpgradeSlot::WorkerCapacity);
}

void UIManager::WorkerSpeedUpgradeAD()
{
    OfferUpgradeAd(UpgradeSlot::WorkerSpeed);
}

void UIManager::WorkerEmployAD()
{
    OfferUpgradeAd(UpgradeSlot::WorkerEmploy);
}

void UIManager::PlayerCapacityUpgradeAD()
{
    OfferUpgradeAd(UpgradeSlot::PlayerCapacity);
}

void UIManager::PlayerSpeedUpgradeAD()
{
    OfferUpgradeAd(UpgradeSlot::PlayerSpeed);
}

void UIManager::PlayerPriceUpUpgradeAD()
{
    OfferUpgradeAd(UpgradeSlot::PlayerPrice);
}

// From here on the level is applied directly, with neither payment nor ad. Only the maximum, and
// for hiring a missing worker, can stop it.
void UIManager::WorkerCapacityUpgrade()
{
    ApplyUpgrade(UpgradeSlot::WorkerCapacity);
}

void UIManager::WorkerSpeedUpgrade()
{
    ApplyUpgrade(UpgradeSlot::WorkerSpeed);
}

void UIManager::WorkerEmploy()
{
    ApplyUpgrade(UpgradeSlot::WorkerEmploy);
}

void UIManager::PlayerCapacityUpgrade()
{
    ApplyUpgrade(UpgradeSlot::PlayerCapacity);
}

void UIManager::PlayerSpeedUpgrade()
{
    ApplyUpgrade(UpgradeSlot::PlayerSpeed);
}

void UIManager::PlayerPriceUpUpgrade()
{
    ApplyUpgrade(UpgradeSlot::PlayerPrice);
}
