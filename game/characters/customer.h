#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/characters/visitor.h"

namespace Engine
{
class Animator;
class NavAgent;
} // namespace Engine

class Counter;
class CustomerMovement;
class Item;

/// A walk-in customer: it queues at a counter, orders, pays, sits down to eat and leaves.
class Customer : public Visitor
{
public:
    static constexpr Engine::RoutineName kReposition = "Reposition";
    /// Seconds between two tidy-ups of the held goods.
    static constexpr float kRepositionSeconds = 0.1f;

    Customer();

    /// Where the goods handed over are piled.
    Engine::Transform& ItemParent() const { return *_itemParent; }
    Engine::List<Engine::Ref<Item>>& GetItems() { return _getItems; }
    Engine::Animator& ThisAnimator() const;
    Engine::Ref<Engine::Animator> ThisAnimatorRef() const { return _thisAnimator; }

    /// Draws the order and its price, once; at the head of the queue.
    void FoodOrderSet();
    /// Writes the order into the balloon, or hides the balloon when nothing is left to serve.
    void FoodOrderUI();
    /// Piles the held goods on the carry point again, dropping those that are gone.
    void ItemReposition();
    Engine::Routine Reposition();
    /// Back into the pool of its look.
    virtual void ReturnToPool();

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<CustomerMovement> movement;
    /// The counter whose queue it joined.
    Engine::Ref<Counter> targetCounter;
    /// Its place in that queue when last looked at; 0 is the head.
    int customerIndex = 0;
    Engine::List<Engine::Ref<Engine::Object>> eatBalloon;
    /// Off while it queues; on from payment until it sits, and again when it leaves.
    Engine::Ref<Engine::NavAgent> navAgent;
    /// Its table among the game's tables, and its chair at that table; -1 for none.
    int tableIndex = -1;
    int chairIndex = -1;

    /// Extra items per order line for a cafe with many tables; the goods tables add it too.
    static int TableBonus();

protected:
    void Awake() override;
    /// Joins the shortest queue of an open counter.
    void OnEnable() override;
    /// Leaves its queue and gives back what it holds.
    void OnDisable() override;

    Engine::Ref<Engine::Animator> _thisAnimator;
    Engine::Ref<Engine::Object> _itemParent;
    Engine::List<Engine::Ref<Item>> _getItems;

private:
    /// On the first stage, early in the tutorial, keeps an order small.
    static int TutorialCount(int count);
    /// Whether a built machine makes what the counter sells as food.
    bool IsFoodServed() const;
};

// Whoever has a customer also steers it.
#include "game/characters/customer_movement.h" // IWYU pragma: export
