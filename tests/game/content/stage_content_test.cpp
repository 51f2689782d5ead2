// Every shipped cafe against the limits that its rules put on the data. Each of these, broken, stalls the cafe
// or brings it back wrong after a restart, and most of them without a word.
#include "engine/assets/resources.h"
#include "engine/canvas/label.h"
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "engine/sprites/icon_sheet.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"
#include "game/areas/boost_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/move_speed_item.h"
#include "game/areas/office_area.h"
#include "game/areas/office_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/order_text.h"
#include "game/core/progress_rules.h"
#include "game/core/stage.h"
#include "game/game_components.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/floor_lock.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"
#include "tests/support/world_test.h"

#include <gmock/gmock.h>

#include <map>
#include <set>

using namespace Engine;

namespace
{

/// Metres from a working point at which a walk may end: half a station's depth and the walkers' clearance.
constexpr float kStaffReach = 1.0f;

class StageContentTest : public WorldTest, public testing::WithParamInterface<int>
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(Resources::ReadFile("scenes/game.json"));
        TakeErrors();
    }

    static Stage& TheStage() { return *GameManager::Instance()->StageDatas()[GetParam()]; }

    /// Shows the cafe under test alone: the cafes share the world's floor, as the game keeps one active at a time.
    static void ShowTheStageAlone()
    {
        for (const Ref<Stage>& each : GameManager::Instance()->StageDatas())
            each->stageObject->SetActive(each.Get() == &TheStage());
    }

    static bool IsInStage(const Object& object)
    {
        for (const Object* up = &object; up; up = up->Parent().Get())
            if (up == TheStage().stageObject.Get())
                return true;
        return false;
    }

    /// Opens what the cafe's progress opens in the end: the doorway and the locked sections of the floor. The
    /// stage stands already, so that the sections stay open.
    void OpenTheWay(Stage& stage)
    {
        for (const Ref<DoorCreateArea>& door : stage.doorCreateAreas)
            if (door->block)
                door->block->SetActive(false);
        Step();
        for (const Progress& step : stage.stageProgresses)
            if (step.floorLock)
                step.floorLock->OpenFloor();
        Step();
    }

    /// Everything a price names must be paid for something: at least one unit, never an empty cup, each kind once.
    static void ExpectSoundPrice(const List<CostItem>& price, std::string_view what)
    {
        int total = 0;
        std::set<ItemType> kinds;
        for (const CostItem& entry : price)
        {
            total += entry.itemCount;
            EXPECT_NE(entry.itemType, ItemType::EmptyCup) << what;
            EXPECT_TRUE(kinds.insert(entry.itemType).second) << what << " names a kind twice";
        }
        EXPECT_GE(total, 1) << what;
    }

    static int Bills(const List<CostItem>& price)
    {
        int bills = 0;
        for (const CostItem& entry : price)
            if (entry.itemType == ItemType::Money)
                bills += entry.itemCount;
        return bills;
    }
};

TEST_P(StageContentTest, TheStageIsSetUpAsTheGameExpects)
{
    const Stage& stage = TheStage();
    if (GetParam() == 0)
    {
        EXPECT_EQ(stage.MoneyUnit(), 1);
    }
    const GameManager& game = *GameManager::Instance();
    if (GetParam() != game.StageIndex())
    {
        EXPECT_FALSE(stage.stageObject->IsActive()) << "a stage's root starts inactive";
    }
    EXPECT_TRUE(game.instanceSave);
    EXPECT_FALSE(game.NoRewardADS);
    EXPECT_TRUE(Scene::Find<FollowCamera>()->IsFollowingMode);
    EXPECT_THAT(ProgressRules::Problems(stage), testing::IsEmpty());
}

TEST_P(StageContentTest, EveryPriceAndGradeIsComplete)
{
    const Stage& stage = TheStage();
    int counters = 0;
    int windows = 0;
    for (const Ref<Node>& node : stage.nodes)
    {
        ASSERT_TRUE(node);
        const std::string where = node->Owner().Path();
        const StationData* record = nullptr;
        if (const auto machine = node->Owner().Get<CoffeeMachineNode>())
        {
            record = machine->coffeeMachineData.Get();
            EXPECT_GE(machine->coffeeMachineData->Delay().Count(), record->cost.Count()) << where;
            EXPECT_GE(machine->coffeeMachineData->MaxValue().Count(), record->cost.Count()) << where;
        }
        else if (const auto counter = node->Owner().Get<CounterNode>())
        {
            ++counters;
            record = counter->counterData.Get();
            EXPECT_GE(record->cost.Count(), 2) << where << ": a counter has a grade with its cashier";
            EXPECT_GE(counter->counterData->WorkerSellTimer().Count(), record->cost.Count()) << where;
        }
        else if (const auto packing = node->Owner().Get<PackageTableNode>())
        {
            record = packing->packageTableData.Get();
            EXPECT_GE(packing->packageTableData->Delay().Count(), record->cost.Count()) << where;
            EXPECT_GE(packing->packageTableData->MaxItemValue().Count(), record->cost.Count()) << where;
            EXPECT_TRUE(packing->packageTable->workerObject->IsActive())
                << where << ": without its clerk the table never makes its first package";
        }
        else if (const auto window = node->Owner().Get<DriveCarCounterNode>())
        {
            ++windows;
            record = window->driveCarCounterData.Get();
            EXPECT_GE(window->driveCarCounterData->SellPrice().Count(), record->cost.Count() - 1)
                << where << ": an extra for every grade from the second on";
            EXPECT_GT(window->driveCarCounterData->WorkerSellTimer(), 0) << where;
            EXPECT_EQ(window->driveCarCounter->itemType, stage.driveCarCoffeeOrder.itemType)
                << where << ": the window sells what the cars order";
        }
        ASSERT_NE(record, nullptr) << where;
        EXPECT_GE(record->UpgradeSprite().Count(), record->cost.Count()) << where;
        for (int grade = 0; grade < record->cost.Count(); ++grade)
            ExpectSoundPrice(record->cost[grade].cost, fmt::format("{} grade {}", where, grade));
    }
    EXPECT_EQ(counters, 1) << "the counter's order balloon is shared";
    EXPECT_LE(windows, 1) << "the car's order balloon is shared";
    for (const Ref<TableCreateArea>& spot : stage.tableCreateAreas)
        ExpectSoundPrice(spot->createCost, spot->Owner().Path());
    for (const Ref<DoorCreateArea>& spot : stage.doorCreateAreas)
        ExpectSoundPrice(spot->createCost, spot->Owner().Path());
    for (const Ref<GoodsTableCreateArea>& spot : stage.goodsTableCreateAreas)
        ExpectSoundPrice(spot->createCost, spot->Owner().Path());

    const PlayerUpgradeData& player = *stage.playerUpgradeData;
    EXPECT_EQ(stage.PlayerData().MaxCount().Count(), player.PlayerCapacityUpgradePrice().Count() + 1);
    EXPECT_EQ(stage.PlayerData().MoveSpeed().Count(), player.PlayerSpeedUpgradePrice().Count() + 1);
    EXPECT_EQ(stage.PlayerData().PriceUp().Count(), player.PlayerPriceUpgradePrice().Count() + 1);
    const WorkerUpgradeData& staff = *stage.workerUpgradeData;
    EXPECT_EQ(stage.workerData->MaxCount().Count(), staff.WorkerCapacityUpgradePrice().Count() + 1);
    EXPECT_EQ(stage.workerData->MoveSpeed().Count(), staff.WorkerSpeedUpgradePrice().Count() + 1);
}

TEST_P(StageContentTest, TheStarterPileAloneHoldsMoneyAndPaysUpToTheFirstSale)
{
    const Stage& stage = TheStage();
    int starterBills = 0;
    int starters = 0;
    for (const Ref<MoneyArea>& pile : stage.moneyAreas)
        if (pile->moneyCount > 0)
        {
            ++starters;
            starterBills += pile->moneyCount;
        }
    EXPECT_EQ(starters, 1);

    // The door, the first table, the machine and the counter stand before anything is sold.
    int firstBuilds = Bills(stage.doorCreateAreas[0]->createCost) + Bills(stage.tableCreateAreas[0]->createCost);
    bool hasMachine = false;
    bool hasCounter = false;
    for (const Ref<Node>& node : stage.nodes)
        if (const auto machine = node->Owner().Get<CoffeeMachineNode>(); machine && !hasMachine)
        {
            firstBuilds += Bills(machine->coffeeMachineData->cost[0].cost);
            hasMachine = true;
        }
        else if (const auto counter = node->Owner().Get<CounterNode>(); counter && !hasCounter)
        {
            firstBuilds += Bills(counter->counterData->cost[0].cost);
            hasCounter = true;
        }
    EXPECT_GE(starterBills * stage.MoneyUnit(), firstBuilds);
}

TEST_P(StageContentTest, OnlyThePlayersColliderSaysPlayer)
{
    int named = 0;
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (object.Name().find("Player") == std::string::npos)
            return;
        if (object.Get<CapsuleCollider>())
        {
            ++named;
        }
        // Triggers never enter one another, so the player office's own pads may carry its name.
        else if (!object.Get<OfficeOpenArea>() && !object.Get<OfficeArea>())
        {
            EXPECT_FALSE(object.Get<BoxTrigger>()) << object.Path();
        }
    });
    EXPECT_EQ(named, 1);
}

TEST_P(StageContentTest, TheQueueRunsAlongTheAxesAndHoldsEveryCustomer)
{
    const Stage& stage = TheStage();
    ASSERT_GE(stage.customerInPath.Count(), 2);
    ASSERT_GE(stage.driveInPath.Count(), 2);
    ASSERT_GE(stage.driveOutPath.Count(), 2);
    float queueRoom = 0;
    for (int i = stage.customerInPath.Count() - 1; i > 0; --i)
    {
        const Vec3 from = stage.customerInPath[i - 1];
        const Vec3 to = stage.customerInPath[i];
        if (from.x != to.x && from.z != to.z)
            break;
        queueRoom += glm::length(to - from);
    }
    EXPECT_GE(queueRoom, 1.2f * static_cast<float>(stage.maxCustomerCount));
}

TEST_P(StageContentTest, ChairsTheExitAndTheBinCanBeReached)
{
    Stage& stage = TheStage();
    ShowTheStageAlone();
    int bins = 0;
    for (const Ref<TrashBox>& bin : stage.trashBoxs)
        bins += bin->Owner().IsActive() ? 1 : 0;
    EXPECT_GE(bins, 1);

    std::vector<Vec3> spots{stage.customerOutPoint};
    for (const Ref<TableCreateArea>& spot : stage.tableCreateAreas)
        for (const Ref<Table>& table : spot->createTables)
        {
            EXPECT_EQ(table->Owner().LocalScale(), Vec3(1)) << table->Owner().Path();
            table->Owner().SetActive(true);
            for (const Chair& chair : table->chairs)
                spots.push_back(chair.chairTargetTransform->Position());
        }
    for (const Ref<Node>& node : stage.nodes)
        if (node->createObject)
            node->createObject->SetActive(true);
    OpenTheWay(stage);

    // From where the customers leave the queue, at the counter.
    const Vec3 counter = stage.customerInPath.Last();
    for (const Vec3 spot : spots)
    {
        const std::vector<Vec3> path = Navigation::FindPath(counter, spot);
        ASSERT_FALSE(path.empty());
        EXPECT_LE(glm::length(Vec2(path.back().x - spot.x, path.back().z - spot.z)), 0.1f)
            << "(" << spot.x << ", " << spot.z << ")";
    }
}

TEST_P(StageContentTest, EachFloorPadOffersTheBoostOfItsList)
{
    // The game draws a pad from a list by the boost it means to offer, and the pad opens the popup of its own kind.
    const Stage& stage = TheStage();
    const struct
    {
        const List<Ref<BoostArea>>& pads;
        BoostAreaType kind;
    } lists[] = {{stage.moneyADBoostArea, BoostAreaType::MoneyBoost},
                 {stage.playerSpeedADBoostArea, BoostAreaType::PlayerMoveSpeed},
                 {stage.playerCapacityADBoostArea, BoostAreaType::PlayerCapacity}};
    for (const auto& [pads, kind] : lists)
        for (const Ref<BoostArea>& pad : pads)
        {
            ASSERT_TRUE(pad);
            EXPECT_EQ(pad->boostAreaType, kind) << pad->Owner().Path();
        }
    for (const Ref<BoostArea>& pad : stage.moneyADBoostArea)
        EXPECT_TRUE(pad->Owner().Get<MoneyBoostArea>()) << pad->Owner().Path() << ": a money pad pays onto its pile";
}

TEST_P(StageContentTest, PilesAndLastingPadsKeepClearOfTheSaleSpotsAndOfEachOther)
{
    // What stands at once in the finished cafe: the piles, the pads that stay (grades, boosts and offices) and the
    // spots where goods are sold. Stepping into two at once pays a pad from the bills being collected, or sells
    // while collecting. Build spots are left out, as each goes when what it builds comes.
    Stage& stage = TheStage();
    std::vector<std::pair<std::string, Bounds>> areas;
    const auto add = [&](const Object& object) {
        if (const auto trigger = object.Get<BoxTrigger>())
            areas.emplace_back(object.Path(), trigger->WorldBox().Around());
    };
    for (const Ref<MoneyArea>& pile : stage.moneyAreas)
        add(pile->Owner());
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (IsInStage(object) && (object.Get<UpgradeArea>() || object.Get<BoostArea>() || object.Get<OfficeArea>() ||
                                  object.Get<Counter>() || object.Get<DriveCarCounter>()))
            add(object);
    });
    // Boxes that only touch, to within the navigation's own accuracy, are apart.
    constexpr float kTouch = 0.05f;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
        {
            const Bounds& a = areas[i].second;
            const Bounds& b = areas[j].second;
            const bool overlaps = a.min.x < b.max.x - kTouch && b.min.x < a.max.x - kTouch &&
                                  a.min.z < b.max.z - kTouch && b.min.z < a.max.z - kTouch;
            EXPECT_FALSE(overlaps) << areas[i].first << " and " << areas[j].first;
        }
}

TEST_P(StageContentTest, FullStationsStandLowerThanAPerson)
{
    // Everything filled to the most it holds: what is drawn rises no higher than a person, so that it hides neither
    // the queue nor the player behind it.
    constexpr float kPerson = 1.9f;
    ShowTheStageAlone();
    Step();
    std::vector<Object*> owners;
    Scene::ForEachObject(Include::Inactive, [&](Object& object) {
        if (IsInStage(object) && (object.Get<Counter>() || object.Get<DriveCarCounter>() ||
                                  object.Get<PackageTable>() || object.Get<CoffeeMachine>()))
            owners.push_back(&object);
    });
    for (Object* owner : owners)
        for (Object* up = owner; up; up = up->Parent().Get())
            up->SetActive(true);

    const auto most = [](const List<int>& grades) { return *std::max_element(grades.begin(), grades.end()); };
    const auto expectLow = [&](List<Ref<Item>>& goods, const std::string& what, int held) {
        EXPECT_EQ(goods.Count(), held) << what << " keeps every good it holds";
        for (const Ref<Item>& good : goods)
        {
            const auto renderer = good->Owner().Get<ModelRenderer>();
            if (good->Owner().IsActiveInScene() && renderer && renderer->IsEnabled())
            {
                EXPECT_LE(good->Transform().Position().y + good->itemSizeY, kPerson) << what;
            }
        }
    };
    for (Object* owner : owners)
    {
        const std::string what = owner->Path();
        if (const auto counter = owner->Get<Counter>())
        {
            counter->SetItemCount(counter->MaxItemValue());
            counter->SetFoodCount(counter->MaxItemValue());
            counter->ItemReposition();
            expectLow(counter->GetCoffeeList(), what + " coffee", counter->MaxItemValue());
            if (!counter->GetFoodList().IsEmpty())
                expectLow(counter->GetFoodList(), what + " food", counter->MaxItemValue());
        }
        if (const auto window = owner->Get<DriveCarCounter>())
        {
            window->SetItemCount(window->MaxItemValue());
            window->ItemReposition();
            expectLow(window->GetItems(), what, window->MaxItemValue());
        }
        if (const auto packer = owner->Get<PackageTable>())
        {
            packer->SetIngredientCount(packer->MaxIngredientValue());
            packer->SetItemCount(most(packer->MaxItemValue()));
            packer->ItemReposition();
            expectLow(packer->StorageIngredients(), what + " cups", packer->MaxIngredientValue());
            expectLow(packer->StorageItems(), what + " packages", most(packer->MaxItemValue()));
        }
        if (const auto machine = owner->Get<CoffeeMachine>())
        {
            machine->SetCount(machine->CurrentMax());
            expectLow(machine->Ingredients(), what, machine->CurrentMax());
        }
    }
}

TEST_P(StageContentTest, AFullPileStandsLowerThanAPersonWithinItsOwnSpot)
{
    // A pile only grows upward, within its own spot, off the walkway beside it.
    constexpr float kPerson = 1.9f;
    ShowTheStageAlone();
    Step();
    for (const Ref<MoneyArea>& pile : TheStage().moneyAreas)
    {
        pile->SetMoneyCount(100000);
        const OrientedBox spot = pile->Owner().Get<BoxTrigger>()->WorldBox();
        const Bounds around = spot.Around();
        for (const Ref<Item>& bill : pile->Money())
        {
            const Vec3 at = bill->Transform().Position();
            EXPECT_LE(at.y + bill->itemSizeY, kPerson) << pile->Owner().Path();
            EXPECT_TRUE(at.x > around.min.x && at.x < around.max.x && at.z > around.min.z && at.z < around.max.z)
                << pile->Owner().Path() << " lays a bill off its spot";
        }
        EXPECT_EQ(pile->SavedMoneyCount(), 100000);
    }
}

/// Every point of the shown stations that the staff walk to, with what it belongs to.
std::vector<std::pair<std::string, Vec3>> WorkPoints()
{
    std::vector<std::pair<std::string, Vec3>> points;
    Scene::ForEachObject(Include::ActiveOnly, [&](Object& object) {
        if (const auto machine = object.Get<CoffeeMachine>())
            points.emplace_back(object.Path(), machine->CoffeeTransform().Position());
        if (const auto table = object.Get<Table>())
            points.emplace_back(object.Path(), table->ThisTransform().Position());
        if (const auto counter = object.Get<Counter>())
            points.emplace_back(object.Path(), counter->CoffeeParent().Position());
        if (const auto packer = object.Get<PackageTable>())
        {
            points.emplace_back(object.Path() + " in", packer->ingredientsTransform->Position());
            points.emplace_back(object.Path() + " out", packer->itemsTransform->Position());
        }
        if (const auto window = object.Get<DriveCarCounter>())
            points.emplace_back(object.Path(), window->ItemParent().Position());
        if (const auto bin = object.Get<TrashBox>())
            points.emplace_back(object.Path(), bin->ItemParent().Position());
    });
    return points;
}

TEST_P(StageContentTest, TheStaffWaitOffDutyAndReachEveryPointTheyWorkAt)
{
    Stage& stage = TheStage();
    EXPECT_EQ(stage.Workers().Count(), 5);
    for (const Ref<Worker>& worker : stage.Workers())
        EXPECT_FALSE(worker->Owner().IsActive()) << worker->Owner().Path() << " is hired only by the staff office";

    ShowTheStageAlone();
    // Every station built.
    std::vector<Ref<Object>> stations;
    Scene::ForEachObject(Include::Inactive, [&](Object& object) {
        if (!IsInStage(object))
            return;
        if (object.Get<Table>() || object.Get<CoffeeMachine>() || object.Get<Counter>() || object.Get<PackageTable>() ||
            object.Get<DriveCarCounter>())
            stations.emplace_back(object);
    });
    // A node hides its station as it wakes, so the stations are shown once their nodes are awake.
    for (int pass = 0; pass < 2; ++pass)
    {
        for (const Ref<Object>& station : stations)
            for (Object* up = station.Get(); up && up != stage.stageObject.Get(); up = up->Parent().Get())
                up->SetActive(true);
        Step();
    }
    OpenTheWay(stage);

    // Where the staff walk to: every working point lies on top of its station, so a walk ends at the floor's rim
    // in front of it, which must be no farther than the station's own depth and on the side that faces the room.
    const std::vector<std::pair<std::string, Vec3>> points = WorkPoints();
    EXPECT_GE(points.size(), 5U);
    for (const auto& [what, point] : points)
    {
        const std::vector<Vec3> path = Navigation::FindPath(stage.firstPosition, point);
        ASSERT_FALSE(path.empty()) << what;
        const float gap = glm::length(Vec2(path.back().x - point.x, path.back().z - point.z));
        EXPECT_LE(gap, kStaffReach) << what;
    }
}

TEST_P(StageContentTest, EveryBoostShowsOnThePlayerInEachLookAndAtEachLevel)
{
    // The boosts find their objects by cafe, look and level; one missing shows nothing, and skates that sit outside
    // the object that the boost hides at its end stay on the player's feet for good.
    constexpr int kLevels = 3;
    const int stage = GetParam();
    const Player& player = GameManager::Instance()->Player();
    const int looks = TheStage().stageDecorations.Count();
    const auto isWithin = [](const Object& object, const Object& outer) {
        for (const Object* up = &object; up; up = up->Parent().Get())
            if (up == &outer)
                return true;
        return false;
    };
    const auto checkLevels = [&](const BoostObject& group, std::string_view what) {
        ASSERT_EQ(group.boostObject.Count(), kLevels) << what;
        for (const Ref<Object>& object : group.boostObject)
        {
            ASSERT_TRUE(object) << what;
            EXPECT_FALSE(object->IsActive()) << object->Path() << ": shown before any boost";
        }
    };

    ASSERT_TRUE(player.moveSpeedBoostObjects.HasIndex(stage));
    const MoveSpeedBoostObject& speed = player.moveSpeedBoostObjects[stage];
    ASSERT_EQ(speed.boostObjectClasses.Count(), looks);
    ASSERT_EQ(speed.boostObjects.Count(), looks);
    for (int look = 0; look < looks; ++look)
    {
        checkLevels(speed.boostObjects[look], "speed");
        const Ref<MoveSpeedItem>& skates = speed.boostObjectClasses[look];
        ASSERT_TRUE(skates);
        EXPECT_EQ(skates->_skates.Count(), 2) << skates->Owner().Path() << ": roller and inline";
        for (const Ref<Object>& level : speed.boostObjects[look].boostObject)
            EXPECT_TRUE(isWithin(skates->Owner(), *level)) << skates->Owner().Path() << " outside " << level->Path();
    }

    ASSERT_TRUE(player.capacityBoostObjects.HasIndex(stage));
    const CapacityBoostObject& capacity = player.capacityBoostObjects[stage];
    ASSERT_EQ(capacity.boostObjects.Count(), looks);
    for (const BoostObject& group : capacity.boostObjects)
        checkLevels(group, "capacity");

    // The staff's badges, and the pads' levels within what the player can wear.
    for (const Ref<Worker>& worker : TheStage().Workers())
    {
        checkLevels(worker->moveSpeedBoostObject, "staff speed");
        checkLevels(worker->capacityBoostObject, "staff capacity");
    }
    for (const auto* pads : {&TheStage().playerSpeedADBoostArea, &TheStage().playerCapacityADBoostArea})
        for (const Ref<BoostArea>& pad : *pads)
            EXPECT_LT(pad->boostLevel, kLevels) << pad->Owner().Path();
}

TEST_P(StageContentTest, EachFloorPadShowsItsIconAndItsPrizeInEachLook)
{
    // A pad tells what it gives by the prize on it; a speed pad without its skates would offer only one kind.
    const Stage& stage = TheStage();
    const int looks = stage.stageDecorations.Count();
    for (const auto* pads : {&stage.moneyADBoostArea, &stage.playerSpeedADBoostArea, &stage.playerCapacityADBoostArea})
        for (const Ref<BoostArea>& pad : *pads)
        {
            const std::string path = pad->Owner().Path();
            EXPECT_TRUE(pad->ADObjectTransform) << path;
            // A speed pad's prize is its skates, below.
            if (pad->boostAreaType == BoostAreaType::PlayerMoveSpeed)
                continue;
            ASSERT_EQ(pad->boostLevelObject.Count(), looks) << path;
            for (const BoostLevelObject& look : pad->boostLevelObject)
                EXPECT_FALSE(look.boostLevelObject.IsEmpty()) << path;
        }
    for (const Ref<BoostArea>& pad : stage.playerSpeedADBoostArea)
    {
        const auto* speed = dynamic_cast<const MoveSpeedBoostArea*>(pad.Get());
        ASSERT_TRUE(speed) << pad->Owner().Path() << ": draws no skate kind";
        ASSERT_EQ(speed->moveSpeedItem.Count(), looks) << pad->Owner().Path();
        for (const BoostMoveSpeedItems& look : speed->moveSpeedItem)
        {
            ASSERT_TRUE(look.moveSpeedItem.HasIndex(pad->boostLevel)) << pad->Owner().Path();
            const Ref<MoveSpeedItem>& skates = look.moveSpeedItem[pad->boostLevel];
            ASSERT_TRUE(skates) << pad->Owner().Path();
            EXPECT_EQ(skates->_skates.Count(), 2) << skates->Owner().Path();
        }
    }
}

TEST_P(StageContentTest, TheHolidayLookStandsReadyBesideThePlainOne)
{
    // The holiday offer is made only in a cafe with a second look, and its ad shows that look in place of the first.
    const Stage& stage = TheStage();
    ASSERT_EQ(stage.stageDecorations.Count(), 2);
    ASSERT_TRUE(stage.stageDecorations[0] && stage.stageDecorations[1]);
    EXPECT_TRUE(stage.stageDecorations[0]->IsActive());
    EXPECT_FALSE(stage.stageDecorations[1]->IsActive());
    EXPECT_NE(stage.stageDecorations[1]->Children().begin(), stage.stageDecorations[1]->Children().end());
}

TEST_P(StageContentTest, EachBalloonShowsTheIconOfWhatItMeans)
{
    // An order names its goods by the cafe's own icon sheet; the no-seat balloon shows a table in every cafe.
    const Ref<OrderBalloonManager> balloons = Scene::Find<OrderBalloonManager>();
    ASSERT_TRUE(balloons);
    balloons->ChangeSpriteAsset(GetParam());
    const Asset<IconSheet> sheet = Scene::Find("Balloons/Customer/Balloon/Order")->Get<Label>()->Icons();
    ASSERT_TRUE(sheet);
    const auto expect = [&](ItemType kind, std::string_view icon) {
        const int index = OrderText::SpriteIndex(kind, GetParam());
        ASSERT_TRUE(index >= 0 && index < sheet->icons.Count()) << static_cast<int>(kind);
        EXPECT_EQ(sheet->icons[index], Resources::Load<Sprite>(icon)) << static_cast<int>(kind) << " as " << icon;
    };
    for (const Ref<Node>& node : TheStage().nodes)
    {
        if (const auto counter = node->Owner().Get<CounterNode>())
        {
            if (counter->counter->foodType == ItemType::Doughnut)
                expect(ItemType::Doughnut, "doughnut");
            if (counter->counter->foodType == ItemType::McMorning)
                expect(ItemType::McMorning, "muffin");
            EXPECT_TRUE(sheet->icons[OrderText::SpriteIndex(counter->counter->coffeeType, GetParam())]);
        }
        if (const auto window = node->Owner().Get<DriveCarCounterNode>())
            expect(window->driveCarCounter->itemType, "package");
    }
    const Ref<Label> noSeat = Scene::Find("Balloons/NoSeat/Balloon/Order")->Get<Label>();
    ASSERT_TRUE(noSeat->Icons());
    ASSERT_EQ(noSeat->Text(), "<sprite=0>");
    EXPECT_EQ(noSeat->Icons()->icons[0], Resources::Load<Sprite>("table"));
}

/// The builds of each cafe, from its door to its last table, with the bounds that its play time was tuned for.
TEST_P(StageContentTest, TheCafeHasItsShareOfThingsToBuild)
{
    struct Bounds
    {
        int least;
        int most;
    };
    static const std::map<std::string_view, Bounds> kBuilds = {
        {"StarDucks", {14, 18}}, {"PumpkinDonut", {20, 26}}, {"MaCafe", {24, 30}}, {"BlueCup", {28, 36}}};
    const Stage& stage = TheStage();
    const int builds = stage.doorCreateAreas.Count() + stage.tableCreateAreas.Count() + stage.nodes.Count() +
                       stage.hrUpgradeAreaOpenAreas.Count() + stage.playerUpgradeAreaOpenAreas.Count() +
                       stage.goodsTableCreateAreas.Count();
    ASSERT_TRUE(kBuilds.contains(stage.Owner().Name())) << stage.Owner().Name();
    const Bounds bounds = kBuilds.at(stage.Owner().Name());
    EXPECT_GE(builds, bounds.least);
    EXPECT_LE(builds, bounds.most);
    if (GetParam() > 0)
    {
        EXPECT_GE(stage.goodsTableCreateAreas.Count(), 1) << "from the second cafe on, goods tables";
    }
}

// One run of every test for each cafe that the game lists.
INSTANTIATE_TEST_SUITE_P(EveryStage, StageContentTest, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& stage) { return fmt::format("Stage{}", stage.param); });

} // namespace
