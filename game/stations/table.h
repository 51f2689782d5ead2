#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"

class Customer;
class Garbage;
class Item;
class MoneyArea;
class Worker;

/// One seat of a table.
struct Chair
{
    /// Shown while the seat is free.
    Engine::Ref<Engine::Object> chairObject;
    /// Where the customer sits.
    Engine::Ref<Engine::Object> chairTargetTransform;
    Engine::Ref<Engine::Object> chairTransform;
    Engine::Vec3 chairFirstRotate{0, 0, 0};
    bool isCustomer = false;

    void Fields(Engine::FieldList& fields);
};

/// A dining table: customers sit, eat what they bought, pay and leave it dirty.
class Table : public Engine::Component
{
public:
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items; }
    Engine::Transform& ItemParent() const;
    Engine::Transform& ThisTransform() const { return Transform(); }
    void ItemReposition();
    /// Starts the meal of the seated customers.
    void EatFood();
    /// Restore the rubbish and the cups that the last meal left.
    void SetGarbage(GarbageType kind);
    void SetCupCount(int count);

    void Fields(Engine::FieldList& fields) override;

    Engine::List<Chair> chairs;
    Engine::List<Engine::Ref<Customer>> customerList;
    /// None while the table is clean.
    Engine::Ref<Garbage> garbage;
    /// Cups the last meal left.
    int cupCount = 0;
    bool isSofaTable = false;
    bool isBarTable = false;
    Engine::Ref<MoneyArea> moneyArea;
    Engine::Ref<Worker> workerTarget;
    bool workerCleanEnter = false;
    bool playerCleanEnter = false;

protected:
    Engine::Ref<Engine::Object> _itemParent;
    Engine::List<Engine::Ref<Item>> _items;
};
