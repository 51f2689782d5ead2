#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

namespace Engine
{
class Animator;
}

class Car;
class Item;
class MoneyArea;
class Worker;

/// The drive-through window: sells packages to the car at the head of its queue.
class DriveCarCounter : public Engine::Component
{
public:
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    Engine::Transform& ItemParent() const;
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items; }
    int MaxItemValue() const;
    void ItemReposition();
    /// Restores the stack of packages.
    void SetItemCount(int count);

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
    Engine::List<Engine::Ref<Item>> _items;
};
