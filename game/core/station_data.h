#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/sprites/sprite.h"
#include "game/core/item_type.h"

/// One line of a price: so many of one kind, money counted in bills.
struct CostItem
{
    ItemType itemType = ItemType::Money;
    int itemCount = 0;

    void Fields(Engine::FieldList& fields);
};

/// Everything one grade of a station costs, paid in list order.
struct CostData
{
    Engine::List<CostItem> cost;

    void Fields(Engine::FieldList& fields);
};

/// The two icons an upgrade pad shows for one grade.
struct UpgradeSprite
{
    Engine::Asset<Engine::Sprite> upgrade0;
    Engine::Asset<Engine::Sprite> upgrade1;

    void Fields(Engine::FieldList& fields);
};

/// What every station record shares. Arrays are per grade: `cost[0]` builds the station, `cost[g]` raises it to
/// grade g, so the number of grades is the length of `cost`.
struct StationData
{
    static constexpr std::string_view kFolder = "design";

    Engine::List<CostData> cost;
    /// Kept in the data, read by nothing: prices are in `cost`.
    Engine::List<int> moneyCost;

    const Engine::List<::UpgradeSprite>& UpgradeSprite() const { return _upgradeSprite; }

    void Fields(Engine::FieldList& fields);

protected:
    Engine::List<::UpgradeSprite> _upgradeSprite;
};

struct CoffeeMachineData : StationData
{
    /// Seconds per brewed item, per grade.
    const Engine::List<float>& Delay() const { return _delay; }
    /// Most items in stock, per grade.
    const Engine::List<int>& MaxValue() const { return _maxValue; }

    void Fields(Engine::FieldList& fields);

    Engine::List<float> _delay;
    Engine::List<int> _maxValue;
};

struct PackageTableData : StationData
{
    /// Seconds per packed item, per grade.
    const Engine::List<float>& Delay() const { return _delay; }
    /// Most packages in stock, per grade.
    const Engine::List<int>& MaxItemValue() const { return _maxItemValue; }

    void Fields(Engine::FieldList& fields);

    Engine::List<float> _delay;
    Engine::List<int> _maxItemValue;
};

struct CounterData : StationData
{
    /// The clerk's seconds per sale, per grade.
    const Engine::List<float>& WorkerSellTimer() const { return _workerSellTimer; }

    void Fields(Engine::FieldList& fields);

    Engine::List<float> _workerSellTimer;
};

struct DriveCarCounterData : StationData
{
    /// The clerk's seconds per sale, the same at every grade.
    float WorkerSellTimer() const { return _workerSellTimer; }
    /// The bonus in bills that a sale earns on top of the order, per grade.
    const Engine::List<int>& SellPrice() const { return _sellPrice; }

    void Fields(Engine::FieldList& fields);

    float _workerSellTimer = 0;
    Engine::List<int> _sellPrice;
};
