/*
 * Runs a pile of bills that fills as payments arrive and empties into the player's wallet while
 * the player stands on it. Bills that fit are real items in _money; the rest are only a number,
 * _keptBills, so that a huge pile stays cheap. One routine lays the bills of a payment and another
 * collects them, both running only while the pile is enabled. Collected bills either fly to the
 * player and pay on landing, or are credited at once to keep up the pace.
 */
#include "game/stations/money_area.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/tween/tweens.h"
#include "framework/ui/simple_loading.h"
#include "game/areas/create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/player.h"
#include "game/core/analytics_manager.h"
#include "game/core/game_manager.h"
#include "game/core/guide_data.h"
#include "game/core/haptic_tap.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/core/stage.h"
#include "game/interface/guide_manager.h"
#include "game/stations/bill_look.h"
#include "game/stations/item.h"
#include "game/stations/transfer.h"

#include <algorithm>
#include <limits>

namespace
{

constexpr Engine::RoutineName kAddMoneyUpdate = "AddMoneyUpdate";
constexpr Engine::RoutineName kPickUpMoneyUpdate = "PickUpMoneyUpdate";
constexpr std::string_view kMoneyKey = "Money";
/// Seconds a pile waits after another pile or a pad has let the player go.
constexpr float kAfterHeldSeconds = 0.1f;
/// A collected bill flies to this height above the carry point, in metres.
constexpr float kCollectHeight = 1;

/// The bills still owed on the guide's pad, or 0 when it is no pad that takes money.
int PadMoneyCost(const Area& area)
{
    if (const auto* pad = dynamic_cast<const CreateArea*>(&area))
        return pad->curCost.Get(ItemType::Money);
    if (const auto* pad = dynamic_cast<const TableCreateArea*>(&area))
        return pad->curCost.Get(ItemType::Money);
    if (const auto* pad = dynamic_cast<const HRUpgradeAreaOpenArea*>(&area))
        return pad->curCost.Get(ItemType::Money);
    if (const auto* pad = dynamic_cast<const PlayerUpgradeAreaOpenArea*>(&area))
        return pad->curCost.Get(ItemType::Money);
    if (const auto* pad = dynamic_cast<const UpgradeArea*>(&area))
        return pad->upgradeCost.Get(ItemType::Money);
    // A pad that takes no money costs 0, so GuideHint's test passes for any balance of 0 or more.
    return 0;
}

} // namespace

void MoneyArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("moneyCount", moneyCount);
    fields("raw", raw);
    fields("col", col);
    fields("layers", layers);
    fields("addMoneyTime", addMoneyTime);
    fields("moneyGetTime", moneyGetTime);
    fields("pickUpTime", pickUpTime);
    fields("moneyValueOffset", moneyValueOffset);
}

void MoneyArea::Check() const
{
    Engine::Require(moneyCount >= 0, "moneyCount", "must be 0 or more");
    Engine::Require(raw > 0 && col > 0, "raw", "a layer needs at least one place");
    Engine::Require(layers > 0, "layers", "a pile shows at least one layer");
    Engine::Require(moneyValueOffset > 0, "moneyValueOffset", "must be more than 0");
    Engine::Require(addMoneyTime > 0 && pickUpTime > 0, "addMoneyTime", "times must be more than 0");
}

void MoneyArea::Awake()
{
    Area::Awake();
    if (!Singletons::gameManager)
        Singletons::gameManager = GameManager::Instance();
    // A pile that already has bills by now keeps them instead of getting the starting count on
    // top.
    if (_money.IsEmpty())
        for (int i = 0; i < moneyCount; ++i)
            GetMoney();
}

void MoneyArea::OnEnable()
{
    Area::OnEnable();
    StartRoutine(kAddMoneyUpdate, AddMoneyUpdate());
    StartRoutine(kPickUpMoneyUpdate, PickUpMoneyUpdate());
}

void MoneyArea::OnDisable()
{
    // A pile hidden while it holds the player (a stage change, a restore) would keep every pile and pad waiting.
    if (isActiveTrigger && _collector)
        _collector->isAreaEnter = false;
    _collector = nullptr;
    isActiveTrigger = false;
    StopRoutine(kAddMoneyUpdate);
    StopRoutine(kPickUpMoneyUpdate);
}

int MoneyArea::WaitingMoneyCount() const
{
    // The part of the current payment not laid yet: with 4 of 10 bills out, 6 are waiting.
    return isAddMoney ? std::max(addMoneyCount - currentAddMoneyCount, 0) : 0;
}

int MoneyArea::SavedMoneyCount() const
{
    // Summed in 64 bits and capped, as the kept bills alone may exceed an int.
    const int64_t count = int64_t{_money.Count()} + _keptBills + WaitingMoneyCount();
    return static_cast<int>(std::min<int64_t>(count, std::numeric_limits<int>::max()));
}

int MoneyArea::ShownRoom() const
{
    int shownLayers = layers;
    // The height is known once a bill has been taken from the pool. With raw 3, col 2, 10 layers
    // and a height limit that allows 4, the room is 24 bills, or kRoom if that is less. A bill
    // taller than the limit still gets one layer.
    if (_billHeight > 0)
        shownLayers = std::min(shownLayers, std::max(static_cast<int>(kTallest / _billHeight), 1));
    return std::min(raw * col * shownLayers, kRoom);
}

void MoneyArea::PutBills(int64_t count)
{
    // The room is worked out again for each bill, because the first one sets _billHeight and may
    // lower it.
    for (; count > 0 && _money.Count() < ShownRoom(); --count)
        GetMoney();
    _keptBills += std::max<int64_t>(count, 0);
}

void MoneyArea::AddMoneyCount(int count)
{
    // Only a payment that starts afresh may play the sound again; one that joins a running payment
    // does not.
    if (!isAddMoney)
        firstAdd = true;
    // The bills of the payment before that have not appeared yet would be lost with the new count.
    PutBills(WaitingMoneyCount());
    isAddMoney = true;
    currentAddMoneyCount = 0;
    // Whole bills only: a count of 25 with an offset of 10 makes 2 bills and adds 20 to
    // _receivedMoney.
    addMoneyCount = count / moneyValueOffset;
    _receivedMoney += int64_t{addMoneyCount} * moneyValueOffset;
    // An inactive pile has no routine running to lay these bills; OnEnable starts it.
    if (count > 0 && !Owner().IsActive())
        Owner().SetActive(true);
}

void MoneyArea::ClearMoney()
{
    // The bills go back to their pool whole.
    for (int index = 0; index < _money.Count(); ++index)
        Cover(index, false);
    _money.Clear();
    _keptBills = 0;
    _laidCount = 0;
    isAddMoney = false;
    currentAddMoneyCount = 0;
    addMoneyCount = 0;
}

void MoneyArea::SetMoneyCount(int count)
{
    count = std::max(count, 0);
    _keptBills = 0;
    const int shown = std::min(count, ShownRoom());
    // TakeTop removes the entry even when its item is gone, so the loop always ends.
    while (_money.Count() > shown)
        if (Item* bill = _money.TakeTop())
            Transfer::GiveBack(*bill);
    UncoverTop();
    // Fills the room and keeps the rest as a number: 100 bills with room for 40 show 40 and keep
    // 60.
    PutBills(count - _money.Count());
    // A laid count left above the stack's size would make MoneyReposition skip the next bill
    // added: at 10 laid and 5 left, the sixth would never be placed.
    _laidCount = std::min(_laidCount, _money.Count());
    if (count == 0)
    {
        // Done before hiding the pile, because OnDisable lets the player go but neither saves the
        // balance nor raises ItemChange.
        if (isActiveTrigger)
            EndCollecting();
        Owner().SetActive(false);
    }
    else
        Owner().SetActive(true);
}

void MoneyArea::GetMoney()
{
    if (_money.Count() >= ShownRoom())
    {
        ++_keptBills;
        return;
    }
    Item& bill = Transfer::Take(ItemType::Money);
    _billHeight = bill.itemSizeY;
    bill.Owner().SetParent(Owner(), Engine::Keep::WorldPose);
    _money.Add(bill);
    // Only the new bill needs a place: those below it lie where they were.
    if (_laidCount == _money.Count() - 1)
    {
        PlaceBill(_laidCount);
        ++_laidCount;
    }
    else
        MoneyReposition();
}

void MoneyArea::PlaceBill(int index)
{
    Item& bill = *_money.Items()[index];
    bill.Transform().SetLocalPosition(ItemGrid{raw, col}.Place(index, bill));
    bill.Transform().SetLocalRotation(Engine::kNoRotation);
    Cover(index, false);
    // The bill one layer down in the same place: with 8 to a layer, bill 10 covers bill 2.
    Cover(index - raw * col, true);
}

void MoneyArea::Cover(int index, bool isCovered)
{
    // Bills of the bottom layer ask for an index below 0, which is ignored here.
    if (!_money.Items().HasIndex(index))
        return;
    if (Item* bill = _money.Items()[index].Get())
        if (const Engine::Ref<BillLook> look = bill->Owner().Get<BillLook>())
            look->SetCovered(isCovered);
}

void MoneyArea::UncoverTop()
{
    // The last raw * col bills have nothing above them: with 8 to a layer and 20 bills, those are
    // 12 to 19.
    for (int index = std::max(_money.Count() - raw * col, 0); index < _money.Count(); ++index)
        Cover(index, false);
}

void MoneyArea::MoneyReposition()
{
    // Entries above a dropped one move down an index, so everything from the lowest change up is
    // placed again.
    _laidCount = std::min(_laidCount, _money.DropGone());
    for (; _laidCount < _money.Count(); ++_laidCount)
        PlaceBill(_laidCount);
    UncoverTop();
}

void MoneyArea::PickUpMoney()
{
    // The bills kept as a number lie above those that show, so they go first, at the same pace and with as many
    // flights as if they showed: the pile stays full until they are gone.
    const int64_t left = int64_t{_money.Count()} + _keptBills - 1;
    if (left < 0)
    {
        // Nothing to take: the time saved up towards the next bill would only spin, so the next look is a frame on.
        pickUpWaitMS = 0;
        return;
    }
    const double now = Engine::Time::Now();
    // Within moneyGetTime of the last timed flight, a bill skips its flight and pays directly, as
    // long as at least kFlyingBills remain after it.
    const bool isCredited = left >= kFlyingBills && now - moneyGetTimer <= moneyGetTime;
    if (_keptBills > 0 && isCredited)
    {
        --_keptBills;
        Credit(1);
        return;
    }
    Item* bill = nullptr;
    if (_keptBills > 0)
    {
        --_keptBills;
        bill = &KeptBill();
    }
    else
    {
        bill = _money.TakeTop();
        if (!bill)
            return;
        _laidCount = std::min(_laidCount, _money.Count());
        // The count is now the taken bill's own index, so this is the bill that lay beneath it:
        // taking bill 17 with 8 to a layer uncovers bill 9.
        Cover(_money.Count() - raw * col, false);
        if (isCredited)
        {
            Transfer::GiveBack(*bill);
            Credit(1);
            return;
        }
    }
    // Starts the span in which the following bills are credited directly. With fewer than
    // kFlyingBills left, every bill flies and the span has no effect.
    if (left > kFlyingBills)
        moneyGetTimer = now;

    HapticTap::Light();
    Transfer::Detach(*bill, false);
    GameManager& game = Transfer::Game();
    Player& player = game.Player();
    const Engine::Ref<MoneyArea> pile = *this;
    const Engine::Ref<Item> flying = *bill;
    const int worth = moneyValueOffset;
    // Counted until landing, so that PayFlyingBills can pay for bills still in the air.
    ++_flyingBills;
    bill->Parabola(player.ItemParent().Position() + Engine::kUp * kCollectHeight, Item::kFlightSeconds,
                   Item::kArcHeight, [pile, flying, worth] {
                       if (MoneyArea* area = pile.Get())
                           area->_flyingBills = std::max(area->_flyingBills - 1, 0);
                       GameManager& landed = Transfer::Game();
                       landed.Player().GetMoneyForOffset(*flying, worth);
                       landed.ItemChange.Raise();
                       // The pile is looked up again because the calls above run other code. Kept
                       // bills go before the stack does, so an empty stack means nothing is left
                       // to collect.
                       if (MoneyArea* area = pile.Get(); area && area->_money.IsEmpty())
                       {
                           landed.Player().isAreaEnter = false;
                           area->GuideHint();
                       }
                   });
}

void MoneyArea::CreditDueBills()
{
    // A frame may be due millions of bills of a big pile. Past the first bill of the frame every one of them would
    // go straight into the wallet, as the flights wait for `moneyGetTime`: so those kept as a number go in one sum.
    const auto due = static_cast<int64_t>(pickUpWaitMS / pickUpWaitTime) - 1;
    if (due <= 0 || _keptBills == 0 || Engine::Time::Now() - moneyGetTimer > moneyGetTime)
        return;
    // The last `kFlyingBills` fly, as ever.
    const int64_t bills = std::min({due, _keptBills, int64_t{_money.Count()} + _keptBills - kFlyingBills});
    if (bills <= 0)
        return;
    _keptBills -= bills;
    Credit(bills);
    // The time these bills used is taken off, or they would be paid for again by the loop in
    // PickUpMoneyUpdate.
    pickUpWaitMS -= static_cast<float>(static_cast<double>(bills) * pickUpWaitTime);
}

Item& MoneyArea::KeptBill()
{
    Item& bill = Transfer::Take(ItemType::Money);
    bill.Owner().SetParent(Owner(), Engine::Keep::WorldPose);
    // Placed just above the shown bills but never added to the stack, so the pile looks full while
    // its kept number shrinks.
    bill.Transform().SetLocalPosition(ItemGrid{raw, col}.Place(_money.Count(), bill));
    bill.Transform().SetLocalRotation(Engine::kNoRotation);
    return bill;
}

void MoneyArea::Credit(int64_t count)
{
    GameManager& game = Transfer::Game();
    // Three bills at an offset of 5 and a unit of 2 add 30. The 64-bit count comes first so that
    // the product with the offset is made in 64 bits.
    game.AddMoney(count * moneyValueOffset * game.CurStageData().MoneyUnit());
}

// Called when collecting has emptied the pile: raises the guide's event if the player can now
// afford the pad of the current step. Without data, a matching stage or step, or a pad, nothing
// happens.
void MoneyArea::GuideHint()
{
    GuideManager& guide = Transfer::Guide();
    const GuideData* data = guide.DataRef().Get();
    const int stage = Transfer::Game().StageIndex();
    if (!data || !data->StageGuide().HasIndex(stage))
        return;
    const auto& steps = data->StageGuide()[stage].guide;
    if (!steps.HasIndex(guide.GuideIndex()))
        return;
    const Area* pad = steps[guide.GuideIndex()].checkArea.Get();
    if (pad && Transfer::Game().Money() >= PadMoneyCost(*pad))
        Transfer::Game().GuideActiveEvent.Raise();
}

Engine::Routine MoneyArea::AddMoneyUpdate()
{
    for (;;)
    {
        while (isAddMoney)
        {
            // Money arriving at an empty pile the player already stands on gets the sound and hold
            // that OnPlayerArrived gives a full one.
            if (_money.IsEmpty() && isActiveTrigger && firstAdd)
            {
                firstAdd = false;
                Transfer::Sound().PlayFX(SoundId::GetMoney);
                Transfer::ThePlayer().isAreaEnter = true;
            }
            GetMoney();
            ++currentAddMoneyCount;
            if (currentAddMoneyCount < addMoneyCount)
            {
                while (addMoneyTimer <= addMoneyTime)
                {
                    addMoneyTimer += Engine::Time::SmoothDelta();
                    co_await Engine::NextFrame();
                }
                // The overshoot carries over to the next bill: at 0.1 per bill and frames of 0.03,
                // four frames make 0.12 and 0.02 remains.
                addMoneyTimer -= addMoneyTime;
            }
            else
            {
                isAddMoney = false;
                addMoneyTimer = 0;
            }
        }
        co_await Engine::Until([this] { return isAddMoney; });
    }
}

Engine::Routine MoneyArea::PickUpMoneyUpdate()
{
    pickUpWaitMS = 0;
    for (;;)
    {
        if (!isActiveTrigger)
        {
            co_await Engine::Until([this] { return isActiveTrigger; });
            continue;
        }
        // This goes first because it may launch the flight that starts the moneyGetTime span,
        // outside which CreditDueBills does nothing.
        PickUpMoney();
        CreditDueBills();
        while (pickUpWaitMS <= pickUpWaitTime)
        {
            pickUpWaitMS += Engine::Time::SmoothDelta();
            co_await Engine::NextFrame();
        }
        // A wait shorter than a frame collects several bills before the next one: without kept
        // bills, a wait of 0.01 and a frame of 0.035 take three and leave 0.005.
        pickUpWaitMS -= pickUpWaitTime;
    }
}

Engine::Routine MoneyArea::TriggerEnter()
{
    const auto isHeld = [] {
        return Transfer::ThePlayer().isAreaEnter || Quillet::Util::SimpleLoading::IsVisibleFullOfScreen();
    };
    // One pile or pad at a time may hold the player, so this one queues until the player is free
    // and the loading screen is gone.
    if (isHeld())
    {
        co_await Engine::While(isHeld);
        co_await Engine::Seconds(kAfterHeldSeconds);
    }
    co_await Engine::NextFrame();
    OnPlayerArrived();
}

void MoneyArea::OnPlayerArrived()
{
    isActiveTrigger = true;
    // Remembered so that OnDisable can let this same player go if the pile is hidden during
    // collecting.
    _collector = Transfer::ThePlayer();
    _collector->isAreaEnter = true;
    if (Transfer::GuideStep(0))
        Transfer::Analytics().PickMoney();
    if (!_money.IsEmpty())
    {
        firstAdd = false;
        Transfer::Sound().PlayFX(SoundId::GetMoney);
        const auto bills = static_cast<float>(int64_t{_money.Count()} + _keptBills);
        // Spreads the whole pile, kept bills included, over pickUpTime: 400 bills in 2 seconds
        // wait 0.005 each. The cap stops a handful of bills from crawling.
        pickUpWaitTime = std::min(pickUpTime / bills, Transfer::kLongestWait);
        pickUpWaitMS = 0;
    }
}

void MoneyArea::EndCollecting()
{
    isActiveTrigger = false;
    GameManager& game = Transfer::Game();
    game.Player().isAreaEnter = false;
    // The balance is saved once per visit here, not with each bill.
    Engine::Prefs::SetInt(kMoneyKey, game.Money());
    game.ItemChange.Raise();
}

void MoneyArea::PayFlyingBills()
{
    if (_flyingBills == 0)
        return;
    // Pays for the bills in the air as one sum, then resets the count so that a second call adds
    // nothing.
    Credit(_flyingBills);
    _flyingBills = 0;
}

void MoneyArea::OnQuit()
{
    if (_flyingBills == 0)
        return;
    // Flights cannot land after quitting, so their worth is credited and the balance saved now.
    PayFlyingBills();
    Engine::Prefs::SetInt(kMoneyKey, Transfer::Game().Money());
}

void MoneyArea::OnPlayerLeft()
{
    if (isActiveTrigger)
        EndCollecting();
    // A pile with bills still to come stays active, since hiding it would stop the routine that
    // lays them.
    if (_money.IsEmpty() && !isAddMoney)
        Owner().SetActive(false);
    // The pace for bills that arrive while the player stands on an empty pile, as OnPlayerArrived
    // sets a wait only when there are bills.
    pickUpWaitTime = 0.01f;
    pickUpWaitMS = 0;
}
