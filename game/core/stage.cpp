/*
 * Describes a stage's layout and tuning to the engine, works out what the staff can do now, and
 * switches the stage's decoration. The staff figures are computed on each call from the game
 * manager's levels and boosts, so nothing has to be refreshed when these change. The decoration is
 * applied whenever the stage is enabled, and can be changed later through the same method.
 */
#include "game/core/stage.h"

#include "engine/assets/fields.h"
#include "game/areas/boost_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/characters/worker.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/singletons.h"
#include "game/stations/floor_lock.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/trash_box.h"

void Progress::Fields(Engine::FieldList& fields)
{
    fields("checkObjects", checkObjects);
    fields("createObjects", createObjects);
    fields("disableObjects", disableObjects);
    fields("floorLock", floorLock);
}

// Serves the customers' coffee and food orders and the cars' coffee order alike. The kind defaults
// to coffee, so a food order has to name its own.
void StageItem::Fields(Engine::FieldList& fields)
{
    fields("itemType", itemType);
    fields("itemPrice", itemPrice);
    fields("minCount", minCount);
    fields("maxCount", maxCount);
}

// Needs the game manager and the staff data to be set, and the current level to be a valid index
// into the per-level counts.
int Stage::WorkerMaxCount() const
{
    const GameManager& game = *Singletons::gameManager;
    // Rounded up, because staff carry whole items: a count of 3 with a boost of 1.5 gives 4.5 and
    // so 5, while a boost of 1 leaves 3.
    return MyMath::Math::CeilToInt(game.WorkerCapacityBoost() *
                                   static_cast<float>(workerData->MaxCount()[game.WorkerMaxCountLevel()]));
}

float Stage::WorkerMoveSpeed() const
{
    const GameManager& game = *Singletons::gameManager;
    // Not rounded, unlike the count: 2.5 with a boost of 1.5 gives 3.75. The same preconditions
    // hold.
    return workerData->MoveSpeed()[game.WorkerMoveSpeedLevel()] * game.WorkerMoveSpeedBoost();
}

void Stage::DecorationChange(int index)
{
    // This has to come before the loop below, or a bad index would hide the current decoration and
    // show nothing in its place.
    if (!stageDecorations.HasIndex(index) || !stageDecorations[index])
        return;
    // Entries may be empty and are skipped. The chosen object is hidden along with the others and
    // shown last, so asking for the current decoration switches it off and on again.
    for (const auto& decoration : stageDecorations)
        if (decoration)
            decoration->SetActive(false);
    stageDecorations[index]->SetActive(true);
}

void Stage::OnEnable()
{
    // Without a game manager the decorations stay as the scene has them.
    if (const auto game = Singletons::gameManager)
        DecorationChange(game->StageDecoration());
}

// The strings are separate from the C++ names, so renaming a member does not call for a new
// string. A new member needs a line here as well as in the class, or the engine is not told of it.
void Stage::Fields(Engine::FieldList& fields)
{
    fields("stageObject", stageObject);
    fields("firstPosition", firstPosition);
    fields("isZeroRotation", isZeroRotation);
    fields("floorMaterials", floorMaterials);
    fields("stageProgresses", stageProgresses);
    fields("driveInPath", driveInPath);
    fields("driveOutPath", driveOutPath);
    fields("carSpawnTime", carSpawnTime);
    fields("maxCarCount", maxCarCount);
    fields("teaTimePerATea", teaTimePerATea);
    fields("coffeeOrderCountPerTable", coffeeOrderCountPerTable);
    fields("customerInPath", customerInPath);
    fields("customerOutPoint", customerOutPoint);
    fields("customerSpawnTime", customerSpawnTime);
    fields("maxCustomerCount", maxCustomerCount);
    fields("_moneyUnit", _moneyUnit);
    fields("_adMoneyValue", _adMoneyValue);
    fields("_offlineReward", _offlineReward);
    fields("customerType", customerType);
    fields("customerVIPType", customerVIPType);
    fields("customerVIPRate", customerVIPRate);
    fields("customerCoffeeOrder", customerCoffeeOrder);
    fields("customerFoodOrder", customerFoodOrder);
    fields("driveCarType", driveCarType);
    fields("driveCarVIPType", driveCarVIPType);
    fields("driveCarVIPRate", driveCarVIPRate);
    fields("driveCarCoffeeOrder", driveCarCoffeeOrder);
    fields("playerUpgradeData", playerUpgradeData);
    fields("_playerData", _playerData);
    fields("_workers", _workers);
    fields("moneyAreas", moneyAreas);
    fields("nodes", nodes);
    fields("tableCreateAreas", tableCreateAreas);
    fields("doorCreateAreas", doorCreateAreas);
    fields("trashBoxs", trashBoxs);
    fields("hrUpgradeAreaOpenAreas", hrUpgradeAreaOpenAreas);
    fields("playerUpgradeAreaOpenAreas", playerUpgradeAreaOpenAreas);
    fields("goodsTableCreateAreas", goodsTableCreateAreas);
    fields("moneyADBoostArea", moneyADBoostArea);
    fields("playerSpeedADBoostArea", playerSpeedADBoostArea);
    fields("playerCapacityADBoostArea", playerCapacityADBoostArea);
    fields("workerUpgradeData", workerUpgradeData);
    fields("workerData", workerData);
    fields("stageDecorations", stageDecorations);
}

void Stage::Check() const
{
    // Prices are counted in bills, so with a unit of 0 a price of 5 bills would come to 0 currency
    // units. The default of 1 passes.
    Engine::Require(_moneyUnit > 0, "_moneyUnit", "must be more than 0");
}
