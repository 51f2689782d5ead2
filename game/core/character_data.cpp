/*
 * Hands the members of the design tables and of the boost object list to the engine's `FieldList`,
 * each under a string key. The keys repeat the member names exactly, so data written under a key
 * depends on that spelling.
 */
#include "game/core/character_data.h"

void PlayerData::Fields(Engine::FieldList& fields)
{
    fields("_maxCount", _maxCount);
    fields("_moveSpeed", _moveSpeed);
    fields("_priceUp", _priceUp);
}

void PlayerUpgradeData::Fields(Engine::FieldList& fields)
{
    // Unlike the per-level values, the price lists have no defaults in the code: without data they
    // stay empty.
    fields("_playerSpeedUpgradePrice", _playerSpeedUpgradePrice);
    fields("_playerCapacityUpgradePrice", _playerCapacityUpgradePrice);
    fields("_playerPriceUpgradePrice", _playerPriceUpgradePrice);
}

void WorkerData::Fields(Engine::FieldList& fields)
{
    fields("_maxCount", _maxCount);
    fields("_moveSpeed", _moveSpeed);
    // The key has no leading underscore because the member has none.
    fields("workerMaxEmploy", workerMaxEmploy);
}

void WorkerUpgradeData::Fields(Engine::FieldList& fields)
{
    fields("_workerSpeedUpgradePrice", _workerSpeedUpgradePrice);
    fields("_workerCapacityUpgradePrice", _workerCapacityUpgradePrice);
    fields("_workerEmployPrice", _workerEmployPrice);
}

void BoostADData::Fields(Engine::FieldList& fields)
{
    fields("_playerCapacityBoost", _playerCapacityBoost);
    fields("_playerMoveSpeedBoost", _playerMoveSpeedBoost);
    fields("_playerPriceUpBoost", _playerPriceUpBoost);
    fields("_workerCapacityBoost", _workerCapacityBoost);
    fields("_workerMoveSpeedBoost", _workerMoveSpeedBoost);
    fields("_foodEatSpeedBoost", _foodEatSpeedBoost);
}

void BoostObject::Fields(Engine::FieldList& fields)
{
    fields("boostObject", boostObject);
}
