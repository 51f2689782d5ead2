#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"
#include "game/stations/item_stack.h"

namespace Engine
{
class Animator;
}

class Car;
class Item;
class MoneyArea;
class Worker;

/// The drive-through window: sells packages to the car at the head of its queue. So far it keeps its stack and
/// its restore; the selling comes later.
class DriveCarCounter : public Engine::Component
{
public:
    DriveCarCounter();

    /// Restores the stack.
    void SetItemCount(int count);

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    Engine::Object& ItemParent() const { return *_itemParent; }
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items.Items(); }
    int MaxItemValue() const { return _maxItemValue; }
    void ItemReposition();

    void Fields(Engine::FieldList& fields) override;

    /// The package kind it sells.
    ItemType itemType = ItemType::CoffeePackage;
    Engine::List<Engine::Ref<Car>> carList;
    Engine::Ref<MoneyArea> moneyArea;
    Engine::Ref<Engine::Object> workerObject;
    Engine::Ref<Engine::Animator> sellBoardAnimator;
    Engine::Ref<Worker> workerTarget;
    bool workerStorageEnter = false;
    bool isPlayerStorageEnter = false;

protected:
    int _level = 0;
    Engine::Ref<Engine::Object> _itemParent;
    int _maxItemValue = 50;
    ItemStack _items;
};
