#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

namespace Engine
{
class Animator;
}

class Customer;
class Item;
class MoneyArea;
class Worker;

/// Sells coffee, and food where the stage has some, to the customer at the head of its queue.
class Counter : public Engine::Component
{
public:
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    Engine::Transform& CoffeeParent() const;
    Engine::Transform& FoodParent() const;
    Engine::List<Engine::Ref<Item>>& GetCoffeeList() { return _coffeeList; }
    Engine::List<Engine::Ref<Item>>& GetFoodList() { return _foodList; }
    /// Capacity of each stack.
    int MaxItemValue() const;
    void ItemReposition();
    /// Restores the coffee stack.
    void SetItemCount(int count);
    /// Restores the food stack; nothing for a counter without food.
    void SetFoodCount(int count);

    void Fields(Engine::FieldList& fields) override;

    ItemType coffeeType = ItemType::Coffee;
    /// `Total` when the counter sells no food.
    ItemType foodType = ItemType::Total;
    /// The queue; index 0 is served.
    Engine::List<Engine::Ref<Customer>> customerList;
    Engine::Ref<MoneyArea> moneyArea;
    Engine::Ref<Engine::Object> workerObject;
    Engine::Ref<Engine::Animator> sellBoardAnimator;
    Engine::Ref<Worker> workerTarget;
    bool workerStorageCoffeeEnter = false;
    bool workerStorageFoodEnter = false;
    bool isPlayerStorageCoffeeEnter = false;
    bool isPlayerStorageFoodEnter = false;

protected:
    int _level = 0;
    Engine::Ref<Engine::Object> _coffeeParent;
    Engine::Ref<Engine::Object> _foodParent;
    Engine::List<Engine::Ref<Item>> _coffeeList;
    Engine::List<Engine::Ref<Item>> _foodList;
};
