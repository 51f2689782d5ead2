#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/stations/area.h"

class Item;

/// A pile of bills beside a station or a money pad, collected by walking over it.
class MoneyArea : public Area
{
public:
    /// Queues `count` / `moneyValueOffset` bills to appear one by one, and shows the pile when `count` is above 0.
    void AddMoneyCount(int count);
    /// The bills lying on the pile.
    Engine::List<Engine::Ref<Item>>& GetItems() { return _items; }
    /// Makes the pile hold exactly `count` bills, as restored from a save.
    void SetMoneyCount(int count);
    /// What the save keeps: the bills lying here and those still to appear.
    int SavedMoneyCount() const;

    void Fields(Engine::FieldList& fields) override;

    /// Bills on the pile when the scene starts (the starter pile).
    int moneyCount = 0;
    int moneyValueOffset = 1;

protected:
    Engine::List<Engine::Ref<Item>> _items;
};
