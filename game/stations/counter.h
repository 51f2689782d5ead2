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

class Customer;
class Item;
class MoneyArea;
class Worker;

/// The sales point of the walk-in customers. It keeps a coffee stack and, where the stage has food, a food stack,
/// and sells from them to the head of its queue one item at a time, by the player standing at it or, from the
/// second grade on, by its clerk. A complete order is paid onto its money pile.
class Counter : public PlayerSpot<Engine::Component>
{
public:
    Counter();

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Restores the coffee stack.
    void SetItemCount(int count);
    /// Restores the food stack; nothing for a counter without food.
    void SetFoodCount(int count);
    /// Re-stacks both stacks; the staff call it after each item they unload.
    void ItemReposition();

    Engine::Transform& thisTransform() const { return Transform(); }
    Engine::Object& CoffeeParent() const { return *_coffeeParent; }
    Engine::Object& FoodParent() const { return *_foodParent; }
    Engine::List<Engine::Ref<Item>>& GetCoffeeList() { return _coffee.Items(); }
    Engine::List<Engine::Ref<Item>>& GetFoodList() { return _food.Items(); }
    ItemStack& CoffeeStack() { return _coffee; }
    ItemStack& FoodStack() { return _food; }
    /// The most that stocking puts on either stack.
    int MaxItemValue() const { return _maxItemValue; }
    const Engine::List<float>& WorkerSellTimer() const { return _workerSellTimer; }
    void SetWorkerSellTimer(Engine::List<float> timer) { _workerSellTimer = std::move(timer); }
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    bool HasClerk() const;

    /// Starts the player's stocking of one stack, as the storage spot does.
    void StartStorage(bool food);
    /// The player has stepped onto the storage spot: stocks from what he carries, coffee first, food only when he
    /// carries no coffee of the counter's kind. For as long as he stands there, a sale that makes room on a stack
    /// stocks again.
    void PlayerAtStorage();
    /// Stops the player's stocking when the player leaves the storage spot.
    void StopStorage();

    ItemType coffeeType = ItemType::Coffee;
    /// `Total` when the counter sells no food.
    ItemType foodType = ItemType::Total;
    /// The queue; the customers join and leave it, index 0 is served.
    Engine::List<Engine::Ref<Customer>> customerList;
    Engine::Ref<MoneyArea> moneyArea;
    /// The clerk; shown means the counter sells by itself.
    Engine::Ref<Engine::Object> workerObject;
    Engine::Ref<Engine::Animator> workerAnimator;
    Engine::Ref<Engine::Animator> sellBoardAnimator;
    Engine::Ref<Worker> workerTarget;
    bool workerStorageCoffeeEnter = false;
    bool workerStorageFoodEnter = false;
    bool isPlayerStorageCoffeeEnter = false;
    bool isPlayerStorageFoodEnter = false;
    /// Working count of the stack being stocked by the player.
    int storageItemCount = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    /// Stocks again from what the player carries, if he stands at the storage spot and no stocking runs.
    void Restock();
    Engine::Routine Storage(bool food);
    /// Once the player has stocked: sells the new stock at once if the player stands at the sale spot.
    Engine::Routine AfterStocking(bool food);
    Engine::Routine FoodSell();
    Engine::Routine WorkerSell();
    Engine::Routine ClerkServe(Engine::Ref<Customer> buyer);
    Engine::Routine GetFoodPrice(Engine::Ref<Customer> customer);

    /// Whether the head of the queue waits with an order and its balloon shown.
    bool HeadIsOrdering() const;
    /// Whether the player or a worker stocks or sells here, which pauses the clerk.
    bool IsBusy() const;
    /// The stack the head's order takes from next: coffee first. Null when the counter has nothing it wants.
    ItemStack* Choose(const CostMap& order);
    /// Sends the top of `stack`, which `Choose` gave, to `customer`, `height` above its carry point.
    void Sell(ItemStack& stack, Customer& customer, float height);
    /// `held` is the order as it stood when the item left, from `HeldOrders::Hold`; it is let go here.
    void SaleLanding(Customer& customer, Item& item, int held);
    /// The clerk's seconds per item at the present grade.
    float ClerkSeconds() const;
    void SetSellBoard(bool on);

    /// The order text, rebuilt in place for every item sold.
    std::string _sb;
    HeldOrders _heldOrders;
    Engine::Ref<Engine::Object> _coffeeParent;
    Engine::Ref<Engine::Object> _foodParent;
    ItemStack _coffee;
    ItemStack _food;
    int _maxItemValue = 50;
    bool _playerAtStorage = false;
    /// The clerk's seconds per item, by grade (entry grade - 1, and entry 0 below grade 2).
    Engine::List<float> _workerSellTimer;
    int _level = 0;

protected:
    bool isPlayerSellEnter = false;
};

/// The spot where the player stocks a counter.
class CounterStorage : public PlayerSpot<Engine::Component>
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Transform& thisTransform() const { return Transform(); }

protected:
    /// Coffee is stocked first; food only when the player carries no coffee of the counter's kind.
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    Engine::Ref<Counter> _counter;
};
