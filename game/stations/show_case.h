#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/cost_map.h"
#include "game/core/item_type.h"
#include "game/stations/item_stack.h"
#include "game/stations/player_spot.h"

#include <string>

class Customer;
class Item;
class MoneyArea;

/// A display case that sells from one stack to the head of its customer queue while the player stands at it, as
/// the counter's own sale does: no storage spot, no clerk, no grade and nothing saved. Whatever fills its stack and
/// its queue sets it to work.
class ShowCase : public PlayerSpot<Engine::Component>
{
public:
    ShowCase();

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Puts `count` goods of its kind on the stack.
    void SetItemCount(int count);
    void ItemReposition();

    Engine::Transform& thisTransform() const { return Transform(); }
    Engine::Object& ItemParent() const { return *_itemParent; }
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items.Items(); }

    /// The queue, index 0 is served.
    Engine::List<Engine::Ref<Customer>> customerList;
    Engine::Ref<MoneyArea> moneyArea;
    ItemType itemType = ItemType::Coffee;
    bool isPlayerEnter = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    /// The case knows at once that the player stands at it, before the starter's frame.
    void OnTriggerEnter(Engine::Object& other) override;
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    Engine::Routine FoodSell();
    Engine::Routine GetFoodPrice(Engine::Ref<Customer> customer);
    void SaleLanding(Customer& customer, Item& item, const CostMap& order);
    bool HeadIsOrdering() const;

    std::string _sb;
    Engine::Ref<Engine::Object> _itemParent;
    ItemStack _items;
};
