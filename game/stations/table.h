#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/item_type.h"
#include "game/stations/item_stack.h"
#include "game/stations/player_spot.h"

class Customer;
class Garbage;
class Item;
class MoneyArea;
class Worker;

/// One seat of a table. Customers take and fill seats; the table frees them after the meal.
struct Chair
{
    /// Shown while the seat is free.
    Engine::Ref<Engine::Object> chairObject;
    /// Where the customer goes to sit.
    Engine::Ref<Engine::Object> chairTargetTransform;
    /// The chair's model, knocked askew by a meal.
    Engine::Ref<Engine::Object> chairTransform;
    /// Degrees: the chair's resting local rotation.
    Engine::Vec3 chairFirstRotate{0, 0, 0};
    bool isCustomer = false;

    void Fields(Engine::FieldList& fields);
};

/// A dining table. Customers who have paid sit at it, and once every chair is taken they eat their goods one by one,
/// each paying onto the table's pile; they leave it dirty, and whoever cleans it takes its cups away.
class Table : public PlayerSpot<Engine::Component>
{
public:
    /// How far a dirty table's chairs stand askew, in degrees either way.
    static constexpr float kAskewDegrees = 80;
    /// Seconds the chairs take to turn.
    static constexpr float kChairSeconds = 0.3f;

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

    /// Starts the meal; the customer who takes the last chair calls it.
    void EatFood();
    /// Hands the cups to the player. One run at a time: a player who steps off and on again joins the running one.
    void CleaningTable();
    /// Drops goods that are gone and stacks the rest.
    void ItemReposition();
    /// Restores the garbage of a dirty table.
    void SetGarbage(GarbageType kind);
    /// Restores the cups; a dirty table without cups is cleaned, a clean one with cups made dirty.
    void SetCupCount(int count);

    Engine::List<Engine::Ref<Item>>& GetItems() { return _getItems.Items(); }
    ItemStack& Stack() { return _getItems; }
    Engine::Object& ItemParent() const { return *_itemParent; }
    Engine::Transform& ThisTransform() const { return Transform(); }
    bool IsDirty() const { return static_cast<bool>(garbage); }
    /// What the save keeps of the table's dirt: the kind, or `Total` for a clean table.
    GarbageType SavedGarbage() const;
    int SavedCupCount() const;

    Engine::Ref<MoneyArea> moneyArea;
    Engine::List<Chair> chairs;
    /// The kind a carrier must already hold (at the bottom) to clean the table.
    ItemType itemType = ItemType::EmptyCup;
    Engine::List<Engine::Ref<Customer>> customerList;
    /// The kinds of garbage this table may get.
    Engine::List<GarbageType> garbageType;
    /// None while the table is clean.
    Engine::Ref<Garbage> garbage;
    bool isBarTable = false;
    bool isSofaTable = false;
    /// Cups the table hands out when cleaned.
    int cupCount = 0;
    /// The player cleans the table: set from the start of a cleaning run to its end, even when the player steps off
    /// before the last cup has left, and until the player leaves when the run could not begin.
    bool playerCleanEnter = false;
    Engine::Ref<Worker> workerTarget;
    bool workerCleanEnter = false;

protected:
    void OnDisable() override;
    void OnPlayerArrived() override;
    /// A cleaning run that has started goes on to its end.
    void OnPlayerLeft() override;
    /// A player at a clean table waits there for the next meal's dirt.
    bool IsReadyForPlayer() const override { return IsDirty(); }

private:
    Engine::Routine Eat();
    Engine::Routine CleaningTableCoroutine();
    void MakeDirty(GarbageType kind);
    void MakeDirty();
    void CleanUp();

    Engine::Ref<Engine::Object> _itemParent;
    ItemStack _getItems;
};
