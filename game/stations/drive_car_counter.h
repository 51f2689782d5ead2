#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/cost_map.h"
#include "game/core/item_type.h"
#include "game/stations/held_orders.h"
#include "game/stations/item_stack.h"
#include "game/stations/player_spot.h"

#include <string>

namespace Engine
{
class Animator;
}

class Car;
class Item;
class MoneyArea;
class Worker;

/// The drive-through window: sells packages to the car at the head of its queue, one at a time, until its order is
/// complete; the order is then paid onto its pile, with an extra that grows with the window's grade, and the car
/// sounds its horn and drives off. The player stocks it at its own spot, which is also where the player sells, or
/// at its storage spot; from the second grade on its clerk sells at one pace.
class DriveCarCounter : public PlayerSpot<Engine::Component>
{
public:
    DriveCarCounter();

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Restores the stack.
    void SetItemCount(int count);
    /// Re-stacks; the staff call it after each item they unload.
    void ItemReposition();

    Engine::Transform& thisTransform() const { return Transform(); }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    Engine::Object& ItemParent() const { return *_itemParent; }
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items.Items(); }
    ItemStack& Stack() { return _items; }
    int MaxItemValue() const { return _maxItemValue; }
    float WorkerSellTimer() const { return _workerSellTimer; }
    void SetWorkerSellTimer(float seconds) { _workerSellTimer = seconds; }
    /// The extra per sale: entry grade - 1 from the second grade on.
    const Engine::List<int>& SellPrice() const { return _sellPrice; }
    void SetSellPrice(Engine::List<int> prices) { _sellPrice = std::move(prices); }
    bool HasClerk() const;
    /// What a car whose order cost `foodPrice` pays at the present grade.
    int Payment(int foodPrice) const;

    /// Starts the player's stocking, from either spot. For as long as he stands there, a sale that makes room stocks
    /// again.
    void StartStorage();
    /// Stops it when the player leaves the storage spot.
    void StopStorage();

    /// The package kind it sells.
    ItemType itemType = ItemType::CoffeePackage;
    /// The queue; the cars join and leave it, index 0 is served.
    Engine::List<Engine::Ref<Car>> carList;
    Engine::Ref<MoneyArea> moneyArea;
    /// The clerk; shown means the window sells by itself.
    Engine::Ref<Engine::Object> workerObject;
    Engine::Ref<Engine::Animator> workerAnimator;
    Engine::Ref<Engine::Animator> sellBoardAnimator;
    Engine::Ref<Worker> workerTarget;
    bool workerStorageEnter = false;
    bool isPlayerStorageEnter = false;
    /// Working count of the stack while the player stocks it.
    int storageItemCount = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// Packages in hand are stocked first, clerk or not; the sale follows the stocking.
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

    int _level = 0;
    Engine::Ref<Engine::Object> _itemParent;
    int _maxItemValue = 50;
    ItemStack _items;
    bool _playerAtStorage = false;

private:
    /// Stocks again from what the player carries, if he stands where he stocked and no stocking runs.
    void Restock();
    Engine::Routine Storage();
    Engine::Routine AfterStocking();
    Engine::Routine FoodSell();
    Engine::Routine WorkerSell();
    Engine::Routine ClerkServe(Engine::Ref<Car> buyer);
    Engine::Routine GetFoodPrice(Engine::Ref<Car> car);

    /// Whether the head car waits with an order and its balloon shown.
    bool HeadIsOrdering() const;
    /// Whether the player or a worker stocks or sells here, which pauses the clerk.
    bool IsBusy() const;
    /// The top package when the car still wants its kind; null otherwise (nothing left, or not wanted).
    Item* Wanted(const Car& car);
    /// Sends the top package, which `Wanted` gave, to `car`.
    void Sell(Car& car);
    /// `held` is the order as it stood when the package left, from `HeldOrders::Hold`; it is let go here.
    void CarLanding(Car& car, Item& item, int held);
    void SetSellBoard(bool on);

    /// The order text, rebuilt in place for every package sold.
    std::string _sb;
    HeldOrders _heldOrders;
    float _workerSellTimer = 1;
    Engine::List<int> _sellPrice;

protected:
    bool isPlayerSellEnter = false;
};

/// The spot by the window where the player stocks it without selling.
class DriveCarCounterStorage : public PlayerSpot<Engine::Component>
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }

protected:
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    Engine::Ref<DriveCarCounter> _criveCarCounter;
};
