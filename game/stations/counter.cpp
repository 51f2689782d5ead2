#include "game/stations/counter.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/device/prefs.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "framework/core/inapp_review.h"
#include "game/characters/customer.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/order_text.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/stocking.h"
#include "game/stations/transfer.h"

#include <algorithm>

namespace
{

constexpr Engine::RoutineName kReposition = "Reposition";
constexpr Engine::RoutineName kWorkerSell = "WorkerSell";
constexpr Engine::RoutineName kFoodSell = "FoodSell";
constexpr Engine::RoutineName kGetFoodPrice = "GetFoodPrice";
constexpr Engine::RoutineName kStorageCoffee = "StorageCoffee";
constexpr Engine::RoutineName kStorageFood = "StorageFood";
constexpr std::string_view kShowReview = "ShowReview";
/// Seconds after stocking before the player's sale is picked up again, and after payment before the customer
/// sets out for a seat.
constexpr float kAfterStockSeconds = 0.2f;
constexpr float kAfterPaySeconds = 0.1f;
/// Room for the order text: a few lines of icon and count.
constexpr size_t kOrderTextRoom = 128;

OrderBalloonManager& Balloons()
{
    return Transfer::Balloons();
}

} // namespace

Counter::Counter() : _coffee(ItemStack::kRoom), _food(ItemStack::kRoom)
{
    _sb.reserve(kOrderTextRoom);
}

void Counter::Fields(Engine::FieldList& fields)
{
    fields("sellBoardAnimator", sellBoardAnimator);
    fields("workerObject", workerObject);
    fields("workerAnimator", workerAnimator);
    fields("moneyArea", moneyArea);
    fields("coffeeType", coffeeType);
    fields("foodType", foodType);
    fields("_coffeeParent", _coffeeParent);
    fields("_foodParent", _foodParent);
    fields("_maxItemValue", _maxItemValue);
    fields("_coffeeGrid", _coffee.Grid());
    fields("_foodGrid", _food.Grid());
    fields("_workerSellTimer", _workerSellTimer);
}

void Counter::Check() const
{
    Engine::Require(static_cast<bool>(_coffeeParent), "_coffeeParent", "a counter needs its coffee stack");
    Engine::Require(foodType == ItemType::Total || static_cast<bool>(_foodParent), "_foodParent",
                    "a counter that sells food needs its food stack");
    Engine::Require(_maxItemValue > 0, "_maxItemValue", "must be more than 0");
}

bool Counter::HasClerk() const
{
    return workerObject && workerObject->IsActive();
}

void Counter::SetSellBoard(bool on)
{
    if (sellBoardAnimator)
        sellBoardAnimator->SetBool("On", on);
}

void Counter::SetItemCount(int count)
{
    _coffee.Restore(coffeeType, *_coffeeParent, count);
}

void Counter::SetFoodCount(int count)
{
    if (foodType != ItemType::Total)
        _food.Restore(foodType, *_foodParent, count);
}

void Counter::ItemReposition()
{
    _coffee.Lay();
    _food.Lay();
}

void Counter::OnEnable()
{
    StartRoutine(kReposition, Transfer::Restacking([this] { ItemReposition(); }));
    StartRoutine(kWorkerSell, WorkerSell());
    GameManager& game = Transfer::Game();
    game.isEnablePlayBGM = true;
    Transfer::Sound().PlayBGM();
}

void Counter::OnDisable()
{
    _playerAtStorage = false;
    isPlayerSellEnter = false;
    isPlayerStorageCoffeeEnter = false;
    isPlayerStorageFoodEnter = false;
    workerStorageCoffeeEnter = false;
    workerStorageFoodEnter = false;
    workerTarget = nullptr;
    StopRoutine(kReposition);
    StopRoutine(kWorkerSell);
    SetSellBoard(false);
    // The goods stay with their pool; a stage change takes them back.
    _coffee.Clear();
    _food.Clear();
}

void Counter::OnPlayerArrived()
{
    if (HasClerk())
        return;
    SetSellBoard(true);
    // Only coffee starts a sale on arrival.
    if (!_coffee.IsEmpty())
    {
        isPlayerSellEnter = true;
        StartRoutine(kFoodSell, FoodSell());
    }
}

void Counter::OnPlayerLeft()
{
    isPlayerSellEnter = false;
    if (!HasClerk())
        SetSellBoard(false);
    StopRoutine(kFoodSell);
}

void Counter::StartStorage(bool food)
{
    StartRoutine(food ? kStorageFood : kStorageCoffee, Storage(food));
}

void Counter::PlayerAtStorage()
{
    _playerAtStorage = true;
    const CostMap& carried = Transfer::Game().ItemCount();
    if (carried.Get(coffeeType) > 0)
        StartStorage(false);
    else if (foodType != ItemType::Total && carried.Get(foodType) > 0)
        StartStorage(true);
}

void Counter::Restock()
{
    if (!_playerAtStorage || IsRoutineRunning(kStorageCoffee) || IsRoutineRunning(kStorageFood))
        return;
    // The stack that the player's arrival would stock must have room.
    const bool food = Transfer::Game().ItemCount().Get(coffeeType) <= 0;
    if ((food ? _food : _coffee).Count() < _maxItemValue)
        PlayerAtStorage();
}

void Counter::StopStorage()
{
    _playerAtStorage = false;
    isPlayerStorageCoffeeEnter = false;
    isPlayerStorageFoodEnter = false;
    StopRoutine(kStorageCoffee);
    StopRoutine(kStorageFood);
}

Engine::Routine Counter::Storage(bool food)
{
    bool* const workerFlag = food ? &workerStorageFoodEnter : &workerStorageCoffeeEnter;
    if (*workerFlag)
        co_await Engine::While([workerFlag] { return *workerFlag; });
    (food ? isPlayerStorageFoodEnter : isPlayerStorageCoffeeEnter) = true;
    const ItemType kind = food ? foodType : coffeeType;
    if (Transfer::Game().ItemCount().Get(kind) <= 0)
        co_return;
    if (!food)
        Transfer::GuideStep(8);

    Engine::Routine stocking = Stocking::Run({&(food ? _food : _coffee), food ? _foodParent : _coffeeParent, kind,
                                              _maxItemValue, workerFlag, &storageItemCount});
    co_await std::move(stocking);
    // Made before the wait, not inside it (Routines, in docs/architecture.md).
    Engine::Routine after = AfterStocking(food);
    co_await std::move(after);
}

Engine::Routine Counter::AfterStocking(bool food)
{
    ItemReposition();
    Transfer::ThePlayer().CarryAnimation();
    (food ? isPlayerStorageFoodEnter : isPlayerStorageCoffeeEnter) = false;
    co_await Engine::Seconds(kAfterStockSeconds);
    if (_coffee.IsEmpty() && _food.IsEmpty())
        co_await Engine::While([this] { return _coffee.IsEmpty() && _food.IsEmpty(); });
    // The board is on while the player stands at the sale spot: sell the new stock at once.
    if (!HasClerk() && sellBoardAnimator && sellBoardAnimator->GetBool("On"))
    {
        StopRoutine(kFoodSell);
        isPlayerSellEnter = true;
        StartRoutine(kFoodSell, FoodSell());
    }
}

bool Counter::HeadIsOrdering() const
{
    if (customerList.IsEmpty())
        return false;
    const Customer* head = customerList[0].Get();
    return head && !head->foodOrder.IsEmpty() && Balloons().IsActiveCustomerOrderBalloon();
}

bool Counter::IsBusy() const
{
    return isPlayerSellEnter || isPlayerStorageCoffeeEnter || isPlayerStorageFoodEnter || workerStorageCoffeeEnter ||
           workerStorageFoodEnter;
}

ItemStack* Counter::Choose(const CostMap& order)
{
    _coffee.TrimTop();
    _food.TrimTop();
    if (order.Get(coffeeType) > 0 && !_coffee.IsEmpty())
        return &_coffee;
    if (foodType != ItemType::Total && order.Get(foodType) > 0 && !_food.IsEmpty())
        return &_food;
    return nullptr;
}

void Counter::Sell(ItemStack& stack, Customer& customer, float height)
{
    Item& item = *stack.TakeTop();
    Transfer::TakeFromOrder(customer.foodOrder, item.itemType);
    Transfer::Detach(item, true);
    const Engine::Ref<Counter> counter = *this;
    const Engine::Ref<Customer> buyer = customer;
    const Engine::Ref<Item> flying = item;
    // The balloon shows the order as it stood when this item left the counter.
    const int held = _heldOrders.Hold(customer.foodOrder);
    item.Parabola(customer.ItemParent().Position() + Engine::kUp * height, Item::kFlightSeconds, Item::kArcHeight,
                  [counter, buyer, flying, held] { counter->SaleLanding(*buyer, *flying, held); });
    ItemReposition();
    // The sale made room for what the player still carries on the storage spot.
    Restock();
}

void Counter::SaleLanding(Customer& customer, Item& item, int held)
{
    // Read before anything that may sell again and so hold another order.
    const bool isPaid = _heldOrders.Land(held, _sb, Transfer::Game().StageIndex());

    if (isPaid)
    {
        if (Owner().IsActiveInScene())
            StartRoutine(kGetFoodPrice, GetFoodPrice(customer));
    }
    else
        Balloons().SetCustomerOrderText(_sb);
    Transfer::HandToCustomer(customer, item);
}

Engine::Routine Counter::FoodSell()
{
    if (Transfer::ThePlayer().isAreaEnter)
        co_return;
    if (!HeadIsOrdering())
        co_await Engine::Until([this] { return HeadIsOrdering(); });
    Transfer::GuideStep(9);

    const Engine::Ref<Customer> buyer = customerList[0];
    Customer& customer = *buyer;
    const int remaining = Transfer::OrderTotal(customer.foodOrder);
    int current = remaining;
    TransferPace pace{Transfer::WaitTime(remaining)};
    float height = Transfer::Height(customer.GetItems());
    for (;;)
    {
        while (ItemStack* stack = Choose(customer.foodOrder))
        {
            const float itemHeight = stack->Top().itemSizeY;
            Transfer::Click(remaining, current);
            Sell(*stack, customer, height);
            height += itemHeight;
            --current;
            while (pace.Holds())
                co_await Engine::NextFrame();
        }
        if (customer.foodOrder.IsEmpty())
            co_return;
        // Out of what the order still wants: the customer waits at the counter with the player, and the sale goes
        // on as soon as anyone, the player or the staff, brings it.
        co_await Engine::Until([this, buyer] { return !buyer || Choose(buyer->foodOrder); });
        if (!buyer)
            co_return;
    }
}

float Counter::ClerkSeconds() const
{
    // A grade past the record's last entry keeps the last pace; a record without entries sells at once.
    if (_workerSellTimer.IsEmpty())
        return 0;
    return _workerSellTimer[std::clamp(_level - 1, 0, _workerSellTimer.Count() - 1)];
}

Engine::Routine Counter::WorkerSell()
{
    if (!HasClerk())
        co_await Engine::Until([this] { return HasClerk(); });
    if (!Engine::Prefs::GetBool(kShowReview))
    {
        Quillet::Core::InappReview::Show();
        Engine::Prefs::SetBool(kShowReview, true);
    }

    // Each wait here lasts at least a frame, so an empty counter is looked at once a frame.
    for (;;)
    {
        co_await Engine::While([this] { return IsBusy(); });
        co_await Engine::Until([this] { return HeadIsOrdering(); });
        if (!(_coffee.IsEmpty() && _food.IsEmpty()))
        {
            if (workerAnimator)
                workerAnimator->SetBool("Work", true);
            co_await Engine::Seconds(ClerkSeconds());
        }
        if (!customerList.IsEmpty() && customerList[0])
        {
            Engine::Routine serve = ClerkServe(customerList[0]);
            co_await std::move(serve);
        }
    }
}

/// The clerk hands the customer what the counter has of its order, at the clerk's pace.
Engine::Routine Counter::ClerkServe(Engine::Ref<Customer> buyer)
{
    Customer& customer = *buyer;
    float height = Transfer::Height(customer.GetItems());
    while (ItemStack* stack = Choose(customer.foodOrder))
    {
        const float itemHeight = stack->Top().itemSizeY;
        Sell(*stack, customer, height);
        if (!customer.foodOrder.IsEmpty())
        {
            // The first item of an order is never hastened for a VIP; the ones after it are.
            const float rate = customer.isVIP ? Transfer::Game().VipFoodSellTimeRate() : 1.0f;
            co_await Engine::Seconds(ClerkSeconds() * rate);
            if (IsBusy())
                co_await Engine::While([this] { return IsBusy(); });
        }
        height += itemHeight;
    }
    if (workerAnimator)
        workerAnimator->SetBool("Work", false);
}

Engine::Routine Counter::GetFoodPrice(Engine::Ref<Customer> customer)
{
    Balloons().InActiveCustomerOrder();
    if (isPlayerSellEnter)
        StartTriggerEnter();
    MoneyArea& pile = *moneyArea;
    pile.Owner().SetActive(true);
    pile.AddMoneyCount(customer->foodPrice);
    co_await Engine::Seconds(kAfterPaySeconds);
    if (auto agent = customer->Owner().Get<Engine::NavAgent>())
        agent->SetEnabled(true);
    customer->movement->ChairCheck();
}

void CounterStorage::Fields(Engine::FieldList& fields)
{
    fields("_counter", _counter);
}

void CounterStorage::OnPlayerArrived()
{
    _counter->PlayerAtStorage();
}

void CounterStorage::OnPlayerLeft()
{
    _counter->StopStorage();
}
