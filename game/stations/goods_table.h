#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/stage.h"

class Customer;
class Item;
class MoneyArea;

/// A display of goods that leaving customers pick from: it hands each visiting customer a few goods, fresh from
/// the pools, and every item pays on its own landing. It holds no stock and keeps nothing between customers.
class GoodsTable : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Where a visiting customer stands.
    Engine::Transform& CustomerTargtet() const { return *_customerTargtet; }
    /// Where the goods fly from.
    Engine::Transform& ItemParent() const { return *_itemParent; }
    /// Hands goods to the customer one by one, each paid into the table's pile. Several customers may be served at
    /// once.
    void PickupGoods(Customer& customer);
    /// How many goods a customer takes now: the bounds rise with the dining room, as the orders do.
    int DrawCount() const;
    /// What one item pays, with the player's bonus, the price boost and the sale factor.
    int ItemPrice() const;

    /// What it hands out: kind, price per item and the bounds of the count.
    StageItem goods;
    Engine::Ref<MoneyArea> moneyArea;

protected:
    Engine::Ref<Engine::Object> _customerTargtet;
    Engine::Ref<Engine::Object> _itemParent;

private:
    Engine::Routine PickupGoodsCoroutine(Engine::Ref<Customer> customer);
    void GoodsLanding(Customer& customer, Item& item);
};
