#include "game/stations/drive_car_counter.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "game/characters/car.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/order_text.h"
#include "game/core/sound_id.h"
#include "game/core/sound_manager.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/stocking.h"
#include "game/stations/transfer.h"

namespace
{

constexpr Engine::RoutineName kReposition = "Reposition";
constexpr Engine::RoutineName kWorkerSell = "WorkerSell";
constexpr Engine::RoutineName kStorage = "Storage";
constexpr Engine::RoutineName kFoodSell = "FoodSell";
constexpr Engine::RoutineName kGetFoodPrice = "GetFoodPrice";
/// Seconds after stocking before the player's sale is picked up again, and after payment before the car drives off.
constexpr float kAfterStockSeconds = 0.2f;
constexpr float kAfterPaySeconds = 0.1f;
/// Every package flies to this height over the car's origin, and vanishes there.
constexpr float kCarDropHeight = 1;
constexpr size_t kOrderTextRoom = 128;
/// The guide's steps at the window: stocking it, and the first sale.
constexpr int kStockStep = 23;
constexpr int kSellStep = 24;

OrderBalloonManager& Balloons()
{
    return Transfer::Balloons();
}

} // namespace

DriveCarCounter::DriveCarCounter() : _items(ItemStack::kRoom)
{
    _sb.reserve(kOrderTextRoom);
}

void DriveCarCounter::Fields(Engine::FieldList& fields)
{
    fields("sellBoardAnimator", sellBoardAnimator);
    fields("workerObject", workerObject);
    fields("workerAnimator", workerAnimator);
    fields("moneyArea", moneyArea);
    fields("itemType", itemType);
    fields("_itemParent", _itemParent);
    fields("_maxItemValue", _maxItemValue);
    fields("_itemGrid", _items.Grid());
    fields("_workerSellTimer", _workerSellTimer);
    fields("_sellPrice", _sellPrice);
}

void DriveCarCounter::Check() const
{
    Engine::Require(static_cast<bool>(_itemParent), "_itemParent", "a window needs its stack");
    Engine::Require(_maxItemValue > 0, "_maxItemValue", "must be more than 0");
    Engine::Require(_workerSellTimer >= 0, "_workerSellTimer", "must not be below 0");
}

bool DriveCarCounter::HasClerk() const
{
    return workerObject && workerObject->IsActive();
}

void DriveCarCounter::SetSellBoard(bool on)
{
    if (sellBoardAnimator)
        sellBoardAnimator->SetBool("On", on);
}

int DriveCarCounter::Payment(int foodPrice) const
{
    if (_level < 1 || _sellPrice.IsEmpty())
        return foodPrice;
    // A grade the prices do not reach earns the last extra.
    const int extra = _sellPrice[std::min(_level - 1, _sellPrice.Count() - 1)];
    return GameManager::SaturateMoney(static_cast<int64_t>(foodPrice) + extra);
}

void DriveCarCounter::SetItemCount(int count)
{
    _items.Restore(itemType, *_itemParent, count);
}

void DriveCarCounter::ItemReposition()
{
    _items.Lay();
}

void DriveCarCounter::OnEnable()
{
    StartRoutine(kReposition, Transfer::Restacking([this] { ItemReposition(); }));
    StartRoutine(kWorkerSell, WorkerSell());
}

void DriveCarCounter::OnDisable()
{
    _playerAtStorage = false;
    isPlayerSellEnter = false;
    isPlayerStorageEnter = false;
    workerTarget = nullptr;
    workerStorageEnter = false;
    StopRoutine(kReposition);
    StopRoutine(kWorkerSell);
    SetSellBoard(false);
    // The packages stay with their pool; a stage change takes them back.
    _items.Clear();
}

void DriveCarCounter::OnPlayerArrived()
{
    if (Transfer::Game().ItemCount().Get(itemType) > 0)
    {
        StartStorage();
        SetSellBoard(true);
        return;
    }
    if (HasClerk())
        return;
    SetSellBoard(true);
    if (!_items.IsEmpty())
    {
        isPlayerSellEnter = true;
        StartRoutine(kFoodSell, FoodSell());
    }
}

void DriveCarCounter::OnPlayerLeft()
{
    _playerAtStorage = false;
    isPlayerSellEnter = false;
    isPlayerStorageEnter = false;
    if (!HasClerk())
        SetSellBoard(false);
    StopRoutine(kStorage);
    StopRoutine(kFoodSell);
}

void DriveCarCounter::StartStorage()
{
    _playerAtStorage = true;
    StartRoutine(kStorage, Storage());
}

void DriveCarCounter::Restock()
{
    if (_playerAtStorage && !IsRoutineRunning(kStorage) && Transfer::Game().ItemCount().Get(itemType) > 0 &&
        _items.Count() < _maxItemValue)
        StartStorage();
}

void DriveCarCounter::StopStorage()
{
    _playerAtStorage = false;
    StopRoutine(kStorage);
    isPlayerStorageEnter = false;
}

Engine::Routine DriveCarCounter::Storage()
{
    if (workerStorageEnter)
        co_await Engine::While([this] { return workerStorageEnter; });
    isPlayerStorageEnter = true;
    if (Transfer::Game().ItemCount().Get(itemType) <= 0)
        co_return;
    Transfer::GuideStep(kStockStep);

    Engine::Routine stocking =
        Stocking::Run({&_items, _itemParent, itemType, _maxItemValue, &workerStorageEnter, &storageItemCount});
    co_await std::move(stocking);
    Engine::Routine after = AfterStocking();
    co_await std::move(after);
}

Engine::Routine DriveCarCounter::AfterStocking()
{
    ItemReposition();
    Transfer::ThePlayer().CarryAnimation();
    isPlayerStorageEnter = false;
    co_await Engine::Seconds(kAfterStockSeconds);
    if (_items.IsEmpty())
        co_await Engine::While([this] { return _items.IsEmpty(); });
    // The board is on while the player stands at the window: sell the new stock at once.
    if (!HasClerk() && sellBoardAnimator && sellBoardAnimator->GetBool("On"))
    {
        StopRoutine(kFoodSell);
        isPlayerSellEnter = true;
        StartRoutine(kFoodSell, FoodSell());
    }
}

bool DriveCarCounter::HeadIsOrdering() const
{
    if (carList.IsEmpty())
        return false;
    const Car* head = carList[0].Get();
    return head && !head->foodOrder.IsEmpty() && Balloons().IsActiveCarOrderBalloon();
}

bool DriveCarCounter::IsBusy() const
{
    return isPlayerSellEnter || isPlayerStorageEnter || workerStorageEnter;
}

Item* DriveCarCounter::Wanted(const Car& car)
{
    _items.TrimTop();
    if (_items.IsEmpty())
        return nullptr;
    Item& top = _items.Top();
    return car.foodOrder.Get(top.itemType) > 0 ? &top : nullptr;
}

void DriveCarCounter::Sell(Car& car)
{
    Item& item = *_items.TakeTop();
    Transfer::TakeFromOrder(car.foodOrder, item.itemType);
    Transfer::Detach(item, true);
    const Engine::Ref<DriveCarCounter> window = *this;
    const Engine::Ref<Car> buyer = car;
    const Engine::Ref<Item> flying = item;
    const int held = _heldOrders.Hold(car.foodOrder);
    item.Parabola(car.Transform().Position() + Engine::kUp * kCarDropHeight, Item::kFlightSeconds, Item::kArcHeight,
                  [window, buyer, flying, held] { window->CarLanding(*buyer, *flying, held); });
    ItemReposition();
    // The sale made room for what the player still carries where he stocked.
    Restock();
}

void DriveCarCounter::CarLanding(Car& car, Item& item, int held)
{
    // Read before anything that may sell again and so hold another order.
    const bool isPaid = _heldOrders.Land(held, _sb, Transfer::Game().StageIndex());

    if (isPaid)
    {
        Transfer::Sound().PlayFX(SoundId::CarHorns);
        if (Owner().IsActiveInScene())
            StartRoutine(kGetFoodPrice, GetFoodPrice(car));
    }
    else
        Balloons().SetCarOrderText(_sb);
    // Cars keep nothing: the package goes back to its pool.
    Transfer::GiveBack(item);
}

Engine::Routine DriveCarCounter::FoodSell()
{
    if (Transfer::ThePlayer().isAreaEnter)
        co_return;
    if (!HeadIsOrdering())
        co_await Engine::Until([this] { return HeadIsOrdering(); });
    Transfer::GuideStep(kSellStep);

    const Engine::Ref<Car> buyer = carList[0];
    Car& car = *buyer;
    const int remaining = Transfer::OrderTotal(car.foodOrder);
    int current = remaining;
    TransferPace pace{Transfer::WaitTime(remaining)};
    for (;;)
    {
        while (Wanted(car))
        {
            Transfer::Click(remaining, current);
            Sell(car);
            --current;
            while (pace.Holds())
                co_await Engine::NextFrame();
        }
        if (car.foodOrder.IsEmpty())
            co_return;
        // Out of packages: the car waits at the window with the player, and the sale goes on as soon as anyone, the
        // player or the staff, brings more.
        co_await Engine::Until([this, buyer] { return !buyer || Wanted(*buyer); });
        if (!buyer)
            co_return;
    }
}

Engine::Routine DriveCarCounter::WorkerSell()
{
    if (!HasClerk())
        co_await Engine::Until([this] { return HasClerk(); });
    // Each wait here lasts at least a frame, so an empty window is looked at once a frame.
    for (;;)
    {
        co_await Engine::While([this] { return IsBusy(); });
        co_await Engine::Until([this] { return HeadIsOrdering(); });
        if (!_items.IsEmpty())
        {
            if (workerAnimator)
                workerAnimator->SetBool("Work", true);
            co_await Engine::Seconds(_workerSellTimer);
            Transfer::GuideStep(kSellStep);
        }
        if (!carList.IsEmpty() && carList[0])
        {
            Engine::Routine serve = ClerkServe(carList[0]);
            co_await std::move(serve);
        }
    }
}

/// The clerk hands the car what the window has of its order, at the clerk's pace.
Engine::Routine DriveCarCounter::ClerkServe(Engine::Ref<Car> buyer)
{
    Car& car = *buyer;
    while (Wanted(car))
    {
        const ItemType kind = _items.Top().itemType;
        Sell(car);
        if (car.foodOrder.Get(kind) > 0)
        {
            // The first package of an order is never hastened for a VIP; the ones after it are.
            const float rate = car.isVIP ? Transfer::Game().VipFoodSellTimeRate() : 1.0f;
            co_await Engine::Seconds(_workerSellTimer * rate);
            if (IsBusy())
                co_await Engine::While([this] { return IsBusy(); });
        }
    }
    if (workerAnimator)
        workerAnimator->SetBool("Work", false);
}

Engine::Routine DriveCarCounter::GetFoodPrice(Engine::Ref<Car> car)
{
    Balloons().InActiveCarOrder();
    if (isPlayerSellEnter)
        StartTriggerEnter();
    MoneyArea& pile = *moneyArea;
    pile.Owner().SetActive(true);
    pile.AddMoneyCount(Payment(car->foodPrice));
    co_await Engine::Seconds(kAfterPaySeconds);
    if (car && car->movement)
        car->movement->outPathStart = true;
}

void DriveCarCounterStorage::Fields(Engine::FieldList& fields)
{
    fields("_criveCarCounter", _criveCarCounter);
}

void DriveCarCounterStorage::OnPlayerArrived()
{
    DriveCarCounter& window = *_criveCarCounter;
    if (Transfer::Game().ItemCount().Get(window.itemType) > 0)
        window.StartStorage();
}

void DriveCarCounterStorage::OnPlayerLeft()
{
    _criveCarCounter->StopStorage();
}
