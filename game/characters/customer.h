#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/cost_map.h"

class CustomerMovement;
class Item;

/// A walk-in customer: queues, orders, pays, sits, eats and leaves.
class Customer : public Engine::Component
{
public:
    Engine::Transform& ItemParent() const;
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items; }
    /// Re-stacks the held items under the carry point.
    void ItemReposition();

    void Fields(Engine::FieldList& fields) override;

    /// The count still wanted per kind, coffee first.
    CostMap foodOrder;
    /// The price of the whole order in bills, fixed when ordering.
    int foodPrice = 0;
    bool isVIP = false;
    Engine::Ref<CustomerMovement> movement;
    int wavepointIndex = 0;
    int tableIndex = -1;
    int chairIndex = -1;

protected:
    Engine::List<Engine::Ref<Item>> _items;
    Engine::Ref<Engine::Object> _itemParent;
};

/// How a customer walks: the queue, the search for a chair, the way out.
class CustomerMovement : public Engine::Component
{
public:
    /// After paying: look for a chair.
    void ChairCheck();
    /// After eating: leave, perhaps by a goods table.
    void Exit();

    void Fields(Engine::FieldList& fields) override;
};
