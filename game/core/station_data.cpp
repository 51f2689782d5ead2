/*
 * Describes the price and tuning records of the stations to the engine. Each station record first
 * lists the shared fields through StationData and then adds its own. These methods are not
 * virtual, so a call through a StationData reference lists the shared fields alone.
 */
#include "game/core/station_data.h"

// The kind defaults to money, so a line that gives only a count is a price in bills.
void CostItem::Fields(Engine::FieldList& fields)
{
    fields("itemType", itemType);
    fields("itemCount", itemCount);
}

void CostData::Fields(Engine::FieldList& fields)
{
    fields("cost", cost);
}

void UpgradeSprite::Fields(Engine::FieldList& fields)
{
    fields("upgrade0", upgrade0);
    fields("upgrade1", upgrade1);
}

void StationData::Fields(Engine::FieldList& fields)
{
    fields("cost", cost);
    fields("moneyCost", moneyCost);
    fields("_upgradeSprite", _upgradeSprite);
}

void CoffeeMachineData::Fields(Engine::FieldList& fields)
{
    StationData::Fields(fields);
    fields("_delay", _delay);
    fields("_maxValue", _maxValue);
}

void PackageTableData::Fields(Engine::FieldList& fields)
{
    StationData::Fields(fields);
    fields("_delay", _delay);
    fields("_maxItemValue", _maxItemValue);
}

void CounterData::Fields(Engine::FieldList& fields)
{
    StationData::Fields(fields);
    fields("_workerSellTimer", _workerSellTimer);
}

void DriveCarCounterData::Fields(Engine::FieldList& fields)
{
    StationData::Fields(fields);
    // A single number here, whereas CounterData has a list per grade under the same name.
    fields("_workerSellTimer", _workerSellTimer);
    fields("_sellPrice", _sellPrice);
}
