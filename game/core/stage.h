#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "game/core/character_data.h"
#include "game/core/item_type.h"
#include "game/core/pool_kinds.h"

class BoostArea;
class DoorCreateArea;
class FloorLock;
class GoodsTableCreateArea;
class HRUpgradeAreaOpenArea;
class MoneyArea;
class Node;
class PlayerUpgradeAreaOpenArea;
class TableCreateArea;
class TrashBox;
class Worker;

/// One build step of a stage: done when every check object is active; then it shows and hides its objects and opens
/// its floor section.
struct Progress
{
    Engine::List<Engine::Ref<Engine::Object>> checkObjects;
    /// The first is where the camera goes to show what opened.
    Engine::List<Engine::Ref<Engine::Object>> createObjects;
    Engine::List<Engine::Ref<Engine::Object>> disableObjects;
    Engine::Ref<FloorLock> floorLock;

    void Fields(Engine::FieldList& fields);
};

/// One order line: the goods, their base price in bills and the bounds of the count.
struct StageItem
{
    ItemType itemType = ItemType::Coffee;
    int itemPrice = 0;
    int minCount = 0;
    int maxCount = 0;

    void Fields(Engine::FieldList& fields);
};

/// One cafe: its layout, its tuning and the arrays of its objects. The order of the object arrays is the layout of
/// the saved game, so new objects are appended and never reordered.
class Stage : public Engine::Component
{
public:
    Engine::Ref<Engine::Object> stageObject;
    Engine::Vec3 firstPosition{0, 0, 0};
    bool isZeroRotation = true;
    /// Entry 0 the open floor, entry 1 the locked floor.
    Engine::List<Engine::Color> floorMaterials;
    Engine::List<Progress> stageProgresses;
    Engine::List<Engine::Vec3> driveInPath;
    Engine::List<Engine::Vec3> driveOutPath;
    /// Seconds between two cars.
    float carSpawnTime = 5;
    int maxCarCount = 5;
    /// Seconds a seated customer takes per eaten item.
    float teaTimePerATea = 1;
    int coffeeOrderCountPerTable = 5;
    Engine::List<Engine::Vec3> customerInPath;
    Engine::Vec3 customerOutPoint{0, 0, 0};
    /// Seconds between two customers.
    float customerSpawnTime = 5;
    int maxCustomerCount = 5;
    Engine::List<CustomerType> customerType;
    Engine::List<CustomerVIPType> customerVIPType;
    /// Percent.
    float customerVIPRate = 0;
    StageItem customerCoffeeOrder;
    StageItem customerFoodOrder;
    Engine::List<CarType> driveCarType;
    Engine::List<CarVIPType> driveCarVIPType;
    /// Percent.
    float driveCarVIPRate = 0;
    StageItem driveCarCoffeeOrder;
    Engine::Asset<PlayerUpgradeData> playerUpgradeData;
    Engine::List<Engine::Ref<MoneyArea>> moneyAreas;
    Engine::List<Engine::Ref<Node>> nodes;
    Engine::List<Engine::Ref<TableCreateArea>> tableCreateAreas;
    Engine::List<Engine::Ref<DoorCreateArea>> doorCreateAreas;
    Engine::List<Engine::Ref<TrashBox>> trashBoxs;
    Engine::List<Engine::Ref<HRUpgradeAreaOpenArea>> hrUpgradeAreaOpenAreas;
    Engine::List<Engine::Ref<PlayerUpgradeAreaOpenArea>> playerUpgradeAreaOpenAreas;
    Engine::List<Engine::Ref<GoodsTableCreateArea>> goodsTableCreateAreas;
    Engine::List<Engine::Ref<BoostArea>> moneyADBoostArea;
    Engine::List<Engine::Ref<BoostArea>> playerSpeedADBoostArea;
    Engine::List<Engine::Ref<BoostArea>> playerCapacityADBoostArea;
    Engine::Asset<WorkerUpgradeData> workerUpgradeData;
    Engine::Asset<WorkerData> workerData;
    /// Entry 0 the plain look; a second entry is the holiday decoration.
    Engine::List<Engine::Ref<Engine::Object>> stageDecorations;

    /// Currency units of one bill.
    int MoneyUnit() const { return _moneyUnit; }
    /// Bills of a money boost reward before the level and table factors.
    int AdMoneyValue() const { return _adMoneyValue; }
    int OfflineReward() const { return _offlineReward; }
    const ::PlayerData& PlayerData() const { return *_playerData; }
    const Engine::List<Engine::Ref<Worker>>& Workers() const { return _workers; }

    /// Items a staff member carries now, boost included.
    int WorkerMaxCount() const;
    /// Metres a second a staff member walks now, boost included.
    float WorkerMoveSpeed() const;

    /// Shows decoration `index` and hides the others; an index without an object changes nothing.
    void DecorationChange(int index);

    void Fields(Engine::FieldList& fields) override;
    void Check() const override;

protected:
    void OnEnable() override;

private:
    int _moneyUnit = 1;
    int _adMoneyValue = 100;
    int _offlineReward = 1;
    Engine::Asset<::PlayerData> _playerData;
    Engine::List<Engine::Ref<Worker>> _workers;
};
