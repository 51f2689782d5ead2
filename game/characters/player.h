#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

namespace Engine
{
class Animator;
class NavAgent;
} // namespace Engine

class Item;

/// The player's character with its carried stack.
class Player : public Engine::Component
{
public:
    /// The carried stack, index 0 the bottom; one kind at a time, never a bill.
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items; }
    /// The carry point; flights towards the player aim above it.
    Engine::Transform& ItemParent() const;
    Engine::NavAgent& ThisAgent() const;
    Engine::Animator& ThisAnimator() const;

    /// Items the player can carry now, boost included.
    int MaxCount() const;
    /// Metres a second, boosts included.
    float MoveSpeed() const;
    /// Bills added to the price of each sold item.
    int PriceUp() const;

    /// Takes a landed item: a bill goes back to its pool and into the wallet, goods onto the stack. Raises nothing.
    void GetItem(Item& item, float rotationY);
    /// Takes a bill worth `offsetValue` bills. Raises nothing.
    void GetMoneyForOffset(Item& item, int offsetValue);
    /// Puts a new item of `type` from the pools on the stack, without counting it.
    void CreateItem(ItemType type);
    /// Re-stacks the carried items, unless the stack hangs as a chain while walking.
    void ItemReposition(float rotationY);
    void CarryAnimation();
    void ChangeModel(int index);
    void PlaySpeedUp(bool on);

    void Fields(Engine::FieldList& fields) override;

    /// A money pile or a pay spot holds the player; others wait.
    bool isAreaEnter = false;
    /// The stack hangs as a chain while the player walks.
    bool isStackItemsMove = false;
    Engine::Ref<Engine::Object> footFX;
    /// Raised a little during the speed boost.
    Engine::Ref<Engine::Object> modelTransform;

protected:
    Engine::List<Engine::Ref<Item>> _items;
    Engine::Ref<Engine::Object> _itemParent;
};
