// Every shipped cafe against the limits that its rules put on the data. Each of these, broken, stalls the cafe
// or brings it back wrong after a restart, and most of them without a word.
#include "engine/assets/resources.h"
#include "engine/canvas/label.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/scene.h"
#include "engine/sprites/icon_sheet.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"
#include "game/areas/boost_area.h"
#include "game/areas/create_area.h"
#include "game/areas/door_create_area.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/move_speed_item.h"
#include "game/areas/office_area.h"
#include "game/areas/office_open_area.h"
#include "game/areas/pay_area.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/table_create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/characters/customer_spawner.h"
#include "game/characters/player.h"
#include "game/characters/worker.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/order_text.h"
#include "game/core/progress_rules.h"
#include "game/core/spot_hold.h"
#include "game/core/stage.h"
#include "game/game_components.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/door.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/floor_lock.h"
#include "game/stations/goods_table.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"
#include "tests/support/world_test.h"

#include <gmock/gmock.h>

#include <array>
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

    /// Builds every station and office of the cafe and opens its floor, as it stands once finished.
    void ShowEveryStation(Stage& stage)
    {
        ShowTheStageAlone();
        std::vector<Ref<Object>> stations;
        Scene::ForEachObject(Include::Inactive, [&](Object& object) {
            if (IsInStage(object) &&
                (object.Get<Table>() || object.Get<CoffeeMachine>() || object.Get<Counter>() ||
                 object.Get<PackageTable>() || object.Get<DriveCarCounter>() || object.Get<OfficeArea>()))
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

/// Whether the object is one of the floor pads that the timed offer shows, one at a time.
bool IsOfferedFloorPad(const Object& object, const Stage& stage)
{
    for (const List<Ref<BoostArea>>* pads :
         {&stage.moneyADBoostArea, &stage.playerSpeedADBoostArea, &stage.playerCapacityADBoostArea})
        for (const Ref<BoostArea>& pad : *pads)
            if (&pad->Owner() == &object)
                return true;
    return false;
}

TEST_P(StageContentTest, PilesAndLastingPadsKeepClearOfTheSaleSpotsAndOfEachOther)
{
    // What stands at once in the finished cafe: the piles, the pads that stay (grades, boosts and offices) and the
    // spots where goods are sold. Stepping into two at once pays a pad from the bills being collected, or sells
    // while collecting. Build spots are left out, as each goes when what it builds comes.
    Stage& stage = TheStage();
    struct Area
    {
        std::string path;
        Bounds box;
        bool isOfferedPad;
    };
    std::vector<Area> areas;
    const auto add = [&](const Object& object) {
        if (const auto trigger = object.Get<BoxTrigger>())
            areas.push_back({object.Path(), trigger->WorldBox().Around(), IsOfferedFloorPad(object, stage)});
    };
    for (const Ref<MoneyArea>& pile : stage.moneyAreas)
        add(pile->Owner());
    Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
        if (IsInStage(object) && (object.Get<UpgradeArea>() || object.Get<BoostArea>() || object.Get<OfficeArea>() ||
                                  object.Get<Counter>() || object.Get<DriveCarCounter>()))
            add(object);
    });
    // Boxes that only touch, to within the navigation's own accuracy, are apart. The offer shows one floor pad at a
    // time, so two of them may share the floor.
    constexpr float kTouch = 0.05f;
    for (size_t i = 0; i < areas.size(); ++i)
        for (size_t j = i + 1; j < areas.size(); ++j)
        {
            if (areas[i].isOfferedPad && areas[j].isOfferedPad)
                continue;
            const Bounds& a = areas[i].box;
            const Bounds& b = areas[j].box;
            const bool overlaps = a.min.x < b.max.x - kTouch && b.min.x < a.max.x - kTouch &&
                                  a.min.z < b.max.z - kTouch && b.min.z < a.max.z - kTouch;
            EXPECT_FALSE(overlaps) << areas[i].path << " and " << areas[j].path;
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

// What a person sees is where things answer. A walker answers a trigger as soon as its capsule touches the box, so
// on the floor a trigger reaches the player's radius beyond its box, rounded at the corners. The player's capsule
// stands a little beyond him, away from the camera, where his feet show (FeetOffset).

/// The player's radius, and so how far beyond its box a trigger answers.
constexpr float kPlayerRadius = 0.4f;
/// Where the camera stands, from the player.
constexpr Vec3 kCameraOffset{-20, 20, -25};
/// The height on the player that the camera must see from a spot: his chest, below the head that shows over anything.
constexpr float kChestHeight = 1.2f;
/// How far from a spot's trigger the goods it hands out or takes in may show: a step and an arm.
constexpr float kGoodsReach = 1.2f;

/// A box on the floor: its middle, its two level axes and its half sizes along them.
struct Footprint
{
    Vec2 centre{0};
    Vec2 axes[2]{{1, 0}, {0, 1}};
    Vec2 half{0};

    static Footprint Of(const OrientedBox& box)
    {
        Footprint print;
        print.centre = {box.centre.x, box.centre.z};
        print.axes[0] = glm::normalize(Vec2(box.axes[0].x, box.axes[0].z));
        print.axes[1] = glm::normalize(Vec2(box.axes[2].x, box.axes[2].z));
        print.half = {box.halfSize.x, box.halfSize.z};
        return print;
    }

    static Footprint Of(const Bounds& bounds)
    {
        Footprint print;
        print.centre = {bounds.Centre().x, bounds.Centre().z};
        print.half = {bounds.HalfSize().x, bounds.HalfSize().z};
        return print;
    }

    Vec2 ToLocal(Vec2 point) const { return {glm::dot(point - centre, axes[0]), glm::dot(point - centre, axes[1])}; }

    std::array<Vec2, 4> Corners() const
    {
        const Vec2 x = axes[0] * half.x;
        const Vec2 z = axes[1] * half.y;
        return {centre - x - z, centre + x - z, centre + x + z, centre - x + z};
    }

    float DistanceTo(Vec2 point) const
    {
        const Vec2 local = ToLocal(point);
        return glm::length(local - glm::clamp(local, -half, half));
    }

    /// Whether the two overlap, by the separating axes of both.
    bool Overlaps(const Footprint& other) const
    {
        for (const Footprint* print : {this, &other})
            for (const Vec2 axis : print->axes)
            {
                const auto reach = [&](const Footprint& f) {
                    return f.half.x * std::abs(glm::dot(f.axes[0], axis)) +
                           f.half.y * std::abs(glm::dot(f.axes[1], axis));
                };
                if (std::abs(glm::dot(other.centre - centre, axis)) > reach(*this) + reach(other))
                    return false;
            }
        return true;
    }

    /// The gap between the two boxes: between convex shapes apart, a corner of one is nearest to the other.
    float DistanceTo(const Footprint& other) const
    {
        if (Overlaps(other))
            return 0;
        float nearest = std::numeric_limits<float>::max();
        for (const Vec2 corner : Corners())
            nearest = std::min(nearest, other.DistanceTo(corner));
        for (const Vec2 corner : other.Corners())
            nearest = std::min(nearest, DistanceTo(corner));
        return nearest;
    }

    /// The gap between the box and the segment from `a` to `b`.
    float DistanceTo(Vec2 a, Vec2 b) const
    {
        // Clipped to the box in its own frame, a segment that crosses it keeps a piece.
        const Vec2 from = ToLocal(a);
        const Vec2 way = ToLocal(b) - from;
        float enter = 0;
        float leave = 1;
        for (int axis = 0; axis < 2; ++axis)
        {
            if (std::abs(way[axis]) < 1e-6f)
            {
                if (std::abs(from[axis]) > half[axis])
                    enter = 2;
                continue;
            }
            float t0 = (-half[axis] - from[axis]) / way[axis];
            float t1 = (half[axis] - from[axis]) / way[axis];
            if (t0 > t1)
                std::swap(t0, t1);
            enter = std::max(enter, t0);
            leave = std::min(leave, t1);
        }
        if (enter <= leave)
            return 0;
        float nearest = std::min(DistanceTo(a), DistanceTo(b));
        for (const Vec2 corner : Corners())
        {
            const Vec2 along = b - a;
            const float t = glm::clamp(glm::dot(corner - a, along) / glm::dot(along, along), 0.0f, 1.0f);
            nearest = std::min(nearest, glm::length(a + along * t - corner));
        }
        return nearest;
    }
};

Vec2 Flat(Vec3 point)
{
    return {point.x, point.z};
}

/// Where the triggers meet the player, from where he stands: his capsule's offset.
Vec2 FeetOffset()
{
    static const Vec2 offset = [] {
        Vec2 found{0};
        Scene::ForEachObject(Include::Inactive, [&](const Object& object) {
            if (const auto capsule = object.Get<CapsuleCollider>(); capsule && SpotHold::IsPlayer(object))
                found = Flat(capsule->offset);
        });
        return found;
    }();
    return offset;
}

/// How far from `box` the triggers meet the player who stands at `at`: within the player's radius, it answers him.
float Reach(const Footprint& box, Vec2 at)
{
    return box.DistanceTo(at + FeetOffset());
}

/// A trigger that answers the player, with what it is.
struct Spot
{
    std::string path;
    Ref<Object> object;
    Footprint box;
    /// A pile, a pad or an office: while the player stands on one, it holds him and its neighbours wait.
    bool holdsPlayer = false;
    /// A build spot: it goes once what it builds stands.
    bool isBuildSpot = false;
};

template <class Visit>
void ForEachBelow(Object& object, Visit&& visit)
{
    visit(object);
    for (auto child = object.Children(); child != child.end(); ++child)
        ForEachBelow(*child, visit);
}

/// The station whose part a spot is: the pieces of one station, a table and its pile for instance, answer together
/// by design.
const Object* StationOf(const Object& object)
{
    for (const Object* up = &object; up; up = up->Parent().Get())
        if (up->Get<Table>() || up->Get<Counter>() || up->Get<PackageTable>() || up->Get<DriveCarCounter>() ||
            up->Get<CoffeeMachine>() || up->Get<GoodsTable>())
            return up;
    return nullptr;
}

bool IsBelow(const Object& object, const Object& outer)
{
    for (const Object* up = &object; up; up = up->Parent().Get())
        if (up == &outer)
            return true;
    return false;
}

/// What a build spot brings, which is never there at the same time as the spot.
std::vector<const Object*> BuiltBy(const Object& spot, const Stage& stage)
{
    std::vector<const Object*> built;
    for (const Ref<Node>& node : stage.nodes)
        if (node->createArea && &node->createArea->Owner() == &spot)
        {
            built.push_back(node->createObject.Get());
            if (node->upgradeArea)
                built.push_back(&node->upgradeArea->Owner());
        }
    if (const auto tables = spot.Get<TableCreateArea>())
        for (const Ref<Table>& table : tables->createTables)
            built.push_back(&table->Owner());
    if (const auto goods = spot.Get<GoodsTableCreateArea>(); goods && goods->createGoodsTable)
        built.push_back(&goods->createGoodsTable->Owner());
    if (const auto door = spot.Get<DoorCreateArea>())
        built.push_back(door->door.Get());
    if (const auto office = spot.Get<HRUpgradeAreaOpenArea>(); office && office->hrUpgradeArea)
        built.push_back(&office->hrUpgradeArea->Owner());
    if (const auto office = spot.Get<PlayerUpgradeAreaOpenArea>(); office && office->playerUpgradeArea)
        built.push_back(&office->playerUpgradeArea->Owner());
    std::erase(built, nullptr);
    return built;
}

/// The progress step that shows the object, or what builds it: -1 for what stands from the start.
int RevealStep(const Object& object, const Stage& stage)
{
    // What a build spot brings comes with the spot.
    const Object* shown = &object;
    ForEachBelow(*stage.stageObject, [&](Object& spot) {
        if (spot.Get<PayArea>() && !spot.Get<UpgradeArea>())
            for (const Object* built : BuiltBy(spot, stage))
                if (IsBelow(object, *built))
                    shown = &spot;
    });
    for (int step = 0; step < stage.stageProgresses.Count(); ++step)
        for (const Ref<Object>& created : stage.stageProgresses[step].createObjects)
            if (created && IsBelow(*shown, *created))
                return step;
    return -1;
}

/// Whether the two can be on the floor at once. A build spot never stands beside what it builds, and it is bought
/// before the next step shows anything: what a later step brings never meets it. The offer shows one floor pad at a
/// time, so two of them never meet.
bool CanStandTogether(const Spot& a, const Spot& b, const Stage& stage)
{
    if (IsOfferedFloorPad(*a.object, stage) && IsOfferedFloorPad(*b.object, stage))
        return false;
    for (const auto& [spot, other] : {std::pair{&a, &b}, std::pair{&b, &a}})
        if (spot->isBuildSpot)
        {
            for (const Object* built : BuiltBy(*spot->object, stage))
                if (IsBelow(*other->object, *built))
                    return false;
            if (RevealStep(*other->object, stage) > RevealStep(*spot->object, stage))
                return false;
        }
    return true;
}

/// The drawn marking of a spot: the pad or the corner marks on its trigger's object or just below it.
std::optional<Bounds> MarkingOf(const Object& object)
{
    const Asset<Model> marks[] = {Resources::Load<Model>("stations/pad"),
                                  Resources::Load<Model>("stations/pad_corners")};
    const auto markingOn = [&](const Object& each) -> std::optional<Bounds> {
        const Ref<ModelRenderer> renderer = each.Get<ModelRenderer>();
        if (!renderer || std::ranges::find(marks, renderer->Model()) == std::end(marks))
            return std::nullopt;
        return renderer->Model()->Shape().bounds.Transformed(each.WorldMatrix());
    };
    if (std::optional<Bounds> own = markingOn(object))
        return own;
    for (auto child = object.Children(); child != child.end(); ++child)
        if (std::optional<Bounds> marking = markingOn(*child))
            return marking;
    return std::nullopt;
}

/// What a station shows of itself, without its markings and its clerk: what can stand between the player and the
/// camera.
Bounds BodyOf(const Object& station)
{
    const Asset<Model> marks[] = {Resources::Load<Model>("stations/pad"),
                                  Resources::Load<Model>("stations/pad_corners"),
                                  Resources::Load<Model>("stations/pad_fill")};
    Bounds body;
    ForEachBelow(const_cast<Object&>(station), [&](Object& each) {
        for (const Object* up = &each; up && up != &station; up = up->Parent().Get())
            if (up->Name() == "Clerk")
                return;
        if (const Ref<ModelRenderer> renderer = each.Get<ModelRenderer>();
            renderer && renderer->Model() && std::ranges::find(marks, renderer->Model()) == std::end(marks))
            body.Include(renderer->Model()->Shape().bounds.Transformed(each.WorldMatrix()));
    });
    return body;
}

/// Whether the line from `from` to the camera passes through `box`.
bool HidesFromTheCamera(const Bounds& box, Vec3 from)
{
    const Vec3 way = glm::normalize(kCameraOffset);
    float enter = 0;
    float leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis)
    {
        float t0 = (box.min[axis] - from[axis]) / way[axis];
        float t1 = (box.max[axis] - from[axis]) / way[axis];
        if (t0 > t1)
            std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
    }
    return enter <= leave;
}

/// Whether a person can stand anywhere that both boxes answer: a point of the floor that the way from the start
/// reaches, within the player's radius of both.
std::optional<Vec2> SharedStandingPoint(const Footprint& a, const Footprint& b, Vec3 start)
{
    constexpr float kStep = 0.05f;
    Bounds both;
    for (const Vec2 corner : a.Corners())
        both.Include(Vec3(corner.x, 0, corner.y));
    Bounds other;
    for (const Vec2 corner : b.Corners())
        other.Include(Vec3(corner.x, 0, corner.y));
    const Vec2 low = glm::max(Flat(both.min), Flat(other.min)) - kPlayerRadius - FeetOffset();
    const Vec2 high = glm::min(Flat(both.max), Flat(other.max)) + kPlayerRadius - FeetOffset();
    for (float x = low.x; x <= high.x; x += kStep)
        for (float z = low.y; z <= high.y; z += kStep)
        {
            const Vec2 point{x, z};
            if (Reach(a, point) >= kPlayerRadius || Reach(b, point) >= kPlayerRadius)
                continue;
            const std::vector<Vec3> path = Navigation::FindPath(start, Vec3(x, 0, z));
            if (!path.empty() && glm::length(Flat(path.back()) - point) < 0.01f)
                return point;
        }
    return std::nullopt;
}

/// Every trigger of the cafe that answers the player, shown or not.
std::vector<Spot> SpotsOf(const Stage& stage)
{
    std::vector<Spot> spots;
    ForEachBelow(*stage.stageObject, [&](Object& object) {
        const Ref<BoxTrigger> trigger = object.Get<BoxTrigger>();
        if (!trigger || object.Get<Door>())
            return;
        const bool pays = static_cast<bool>(object.Get<PayArea>());
        spots.push_back(
            {.path = object.Path(),
             .object = object,
             .box = Footprint::Of(trigger->WorldBox()),
             .holdsPlayer = pays || object.Get<MoneyArea>() || object.Get<BoostArea>() || object.Get<OfficeArea>(),
             .isBuildSpot = pays && !object.Get<UpgradeArea>()});
    });
    return spots;
}

TEST_P(StageContentTest, NoTwoSpotsAnswerWhereAPersonCanStand)
{
    // Standing in two at once, one spot waits for the other without a sign, or both act on what the player meant
    // for one. The pieces of one station are laid out to answer together.
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    const std::vector<Spot> spots = SpotsOf(stage);
    for (size_t i = 0; i < spots.size(); ++i)
        for (size_t j = i + 1; j < spots.size(); ++j)
        {
            const Spot& a = spots[i];
            const Spot& b = spots[j];
            const Object* station = StationOf(*a.object);
            if ((station && station == StationOf(*b.object)) || !CanStandTogether(a, b, stage) ||
                a.box.DistanceTo(b.box) >= 2 * kPlayerRadius)
                continue;
            if (const std::optional<Vec2> point = SharedStandingPoint(a.box, b.box, stage.firstPosition))
                ADD_FAILURE() << stage.Owner().Name() << ": " << a.path << " and " << b.path << " both answer at ("
                              << point->x << ", " << point->y << "), " << a.box.DistanceTo(b.box) << " m apart";
        }
}

TEST_P(StageContentTest, SpotsThatHoldThePlayerLieMoreThanHisWidthApart)
{
    // A pile, a pad or an office holds the player while he stands on it, and a neighbour that he touches as well
    // waits for him without a sign: the two must never be touched at once.
    const Stage& stage = TheStage();
    std::vector<Spot> spots = SpotsOf(stage);
    std::erase_if(spots, [](const Spot& spot) { return !spot.holdsPlayer; });
    for (size_t i = 0; i < spots.size(); ++i)
        for (size_t j = i + 1; j < spots.size(); ++j)
        {
            const float gap = spots[i].box.DistanceTo(spots[j].box);
            if (gap <= 2 * kPlayerRadius && CanStandTogether(spots[i], spots[j], stage))
                ADD_FAILURE() << stage.Owner().Name() << ": " << spots[i].path << " and " << spots[j].path << " are "
                              << gap << " m apart";
        }
}

// How the camera shows the player's feet: his shoes reach this far round where he stands, and as the camera looks
// down at 32 degrees a point h up shows where the floor 1.6 h further from it lies, so the tops of the shoes, 0.18 m
// up, show where the floor up to 0.28 m beyond them lies.
constexpr float kShoesReach = 0.25f;
constexpr float kShoesLift = 0.28f;
/// How far the shoes must show over a marking for a person to see them on it, and how far clear of it to see them
/// off it.
constexpr float kPlainlyOn = 0.05f;
constexpr float kPlainlyOff = 0.12f;

/// How far from `marking` the player's shoes show when he stands at `at`: 0 or less over it.
float ShoesGap(const Footprint& marking, Vec2 at)
{
    const Vec2 away = glm::normalize(-Flat(kCameraOffset));
    return marking.DistanceTo(at, at + away * kShoesLift) - kShoesReach;
}

/// What a spot draws where it answers: its pad or corner marks, or a pile's bills, laid out as many as it shows.
std::optional<Footprint> DrawnMarking(const Spot& spot)
{
    if (const std::optional<Bounds> marking = MarkingOf(*spot.object))
        return Footprint::Of(*marking);
    const Ref<MoneyArea> pile = spot.object->Get<MoneyArea>();
    if (!pile)
        return std::nullopt;
    pile->SetMoneyCount(pile->ShownRoom());
    Bounds bills;
    for (const Ref<Item>& bill : pile->Money())
        if (const Ref<ModelRenderer> look = bill->Owner().Get<ModelRenderer>())
            bills.Include(look->Model()->Shape().bounds.Transformed(bill->Owner().WorldMatrix()));
    pile->SetMoneyCount(0);
    return Footprint::Of(bills);
}

TEST_P(StageContentTest, EachSpotAnswersWhereTheFeetShowOnItsMarking)
{
    // A person sees the player on a marking when his shoes show over it, on its near side as on its far one: there
    // the spot answers. Where they show plainly clear of it, a spot that takes money or goods or opens a panel does not
    // answer; a pile only gives, so it may answer a little beyond its bills.
    Stage& stage = TheStage();
    ShowTheStageAlone();
    Step();
    constexpr float kStep = 0.05f;
    constexpr float kAround = 1.0f;
    int marked = 0;
    for (const Spot& spot : SpotsOf(stage))
    {
        const std::optional<Footprint> marking = DrawnMarking(spot);
        if (!marking)
            continue;
        ++marked;
        const bool onlyGives = static_cast<bool>(spot.object->Get<MoneyArea>());
        int deaf = 0;
        int eager = 0;
        Vec2 firstDeaf{0};
        Vec2 firstEager{0};
        const float reach = std::max(marking->half.x, marking->half.y) + kAround;
        for (float x = -reach; x <= reach; x += kStep)
            for (float z = -reach; z <= reach; z += kStep)
            {
                const Vec2 at = marking->centre + Vec2(x, z);
                const float gap = ShoesGap(*marking, at);
                const bool answers = Reach(spot.box, at) < kPlayerRadius;
                if (gap <= -kPlainlyOn && !answers && deaf++ == 0)
                    firstDeaf = at;
                if (gap >= kPlainlyOff && answers && !onlyGives && eager++ == 0)
                    firstEager = at;
            }
        EXPECT_EQ(deaf, 0) << stage.Owner().Name() << ": " << spot.path << " does not answer at " << deaf
                           << " points where the feet show on its marking, the first (" << firstDeaf.x << ", "
                           << firstDeaf.y << ")";
        EXPECT_EQ(eager, 0) << stage.Owner().Name() << ": " << spot.path << " answers at " << eager
                            << " points where the feet show off its marking, the first (" << firstEager.x << ", "
                            << firstEager.y << ")";
    }
    EXPECT_GT(marked, 10);
}

/// Where a station serves the player, and where the goods that it hands out or takes in show.
struct Served
{
    std::string path;
    const Object* spot;
    const Object* station;
    Vec3 goods;
};

std::vector<Served> ServedSpots(const Stage& stage)
{
    std::vector<Served> served;
    ForEachBelow(*stage.stageObject, [&](Object& object) {
        const std::string path = object.Path();
        if (const auto machine = object.Get<CoffeeMachine>())
            served.push_back({path, &object, &object, machine->CoffeeTransform().Position()});
        else if (const auto counter = object.Get<Counter>())
            served.push_back({path, &object, &object, counter->CoffeeParent().Position()});
        else if (object.Get<CounterStorage>())
            served.push_back(
                {path, &object, object.Parent().Get(), object.Parent()->Get<Counter>()->CoffeeParent().Position()});
        else if (const auto window = object.Get<DriveCarCounter>())
            served.push_back({path, &object, &object, window->ItemParent().Position()});
        else if (object.Get<DriveCarCounterStorage>())
            served.push_back({path, &object, object.Parent().Get(),
                              object.Parent()->Get<DriveCarCounter>()->ItemParent().Position()});
        else if (object.Get<PackageTableStorage>())
            served.push_back({path, &object, object.Parent().Get(),
                              object.Parent()->Get<PackageTable>()->ingredientsTransform->Position()});
        else if (object.Get<PackageTablePickup>())
            served.push_back({path, &object, object.Parent().Get(),
                              object.Parent()->Get<PackageTable>()->itemsTransform->Position()});
        else if (const auto bin = object.Get<TrashBox>())
            served.push_back({path, &object, &object, bin->ItemParent().Position()});
    });
    return served;
}

/// Where the player stands to be served: the middle of the spot's marking, or of its trigger if it draws none.
Vec3 StandingPoint(const Served& each)
{
    const std::optional<Bounds> marking = MarkingOf(*each.spot);
    const Vec2 stand =
        marking ? Flat(marking->Centre()) : Footprint::Of(each.spot->Get<BoxTrigger>()->WorldBox()).centre;
    return {stand.x, kChestHeight, stand.y};
}

TEST_P(StageContentTest, EachStationIsServedWhereItShowsItsGoodsWithThePlayerInView)
{
    // A person walks up to where the cups show, on the side that the camera sees: from there the station answers,
    // and it does not hide the player who stands on its marking.
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    const std::vector<Served> served = ServedSpots(stage);
    EXPECT_GE(served.size(), 4U);
    for (const Served& each : served)
    {
        const Footprint box = Footprint::Of(each.spot->Get<BoxTrigger>()->WorldBox());
        const float reach = box.DistanceTo(Flat(each.goods));
        EXPECT_LE(reach, kGoodsReach) << stage.Owner().Name() << ": " << each.path << " answers " << reach
                                      << " m from where its goods show";
        const Vec3 stand = StandingPoint(each);
        EXPECT_FALSE(HidesFromTheCamera(BodyOf(*each.station), stand))
            << stage.Owner().Name() << ": " << each.path << " hides the player who stands at (" << stand.x << ", "
            << stand.z << ")";
    }
}

TEST_P(StageContentTest, NoStationHidesThePlayerWhereAnotherServesHim)
{
    // A tall machine before another hides the player who stands at the one behind, and its "MAX" sign lies over his.
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    const std::vector<Served> served = ServedSpots(stage);
    std::set<const Object*> stations;
    for (const Served& each : served)
        stations.insert(each.station);
    for (const Served& each : served)
        for (const Object* station : stations)
        {
            const Vec3 stand = StandingPoint(each);
            EXPECT_TRUE(station == each.station || !HidesFromTheCamera(BodyOf(*station), stand))
                << stage.Owner().Name() << ": " << station->Path() << " hides the player who stands at (" << stand.x
                << ", " << stand.z << ") to be served by " << each.path;
        }
}

TEST_P(StageContentTest, NoStationHidesThePlayerOnANeighboursMarking)
{
    // Standing on a spot's marking, the player stays in view of every station that can stand beside it, its clerk
    // included: a machine in front of the next one's marking hides him as he takes its goods.
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    std::vector<const Object*> stations;
    ForEachBelow(*stage.stageObject, [&](Object& object) {
        if (StationOf(object) == &object && !object.Get<DriveCarCounter>())
            stations.push_back(&object);
    });
    for (const Spot& spot : SpotsOf(stage))
    {
        const std::optional<Bounds> marking = MarkingOf(*spot.object);
        if (!marking)
            continue;
        const Vec3 chest(marking->Centre().x, kChestHeight, marking->Centre().z);
        const std::vector<const Object*> built =
            spot.isBuildSpot ? BuiltBy(*spot.object, stage) : std::vector<const Object*>{};
        for (const Object* station : stations)
        {
            const bool isBuiltHere = std::ranges::any_of(built, [&](const Object* b) { return IsBelow(*station, *b); });
            if (station == StationOf(*spot.object) || isBuiltHere ||
                (spot.isBuildSpot && RevealStep(*station, stage) > RevealStep(*spot.object, stage)))
                continue;
            EXPECT_FALSE(HidesFromTheCamera(BodyOf(*station), chest))
                << stage.Owner().Name() << ": " << station->Path() << " hides the player on " << spot.path
                << "'s marking at (" << chest.x << ", " << chest.z << ")";
        }
        const Object* own = StationOf(*spot.object);
        if (const Ref<Object> clerk = own ? const_cast<Object*>(own)->Find("Clerk") : nullptr)
        {
            const Vec3 at = clerk->Position();
            EXPECT_GT(spot.box.DistanceTo(Flat(at)), kPlayerRadius)
                << stage.Owner().Name() << ": " << own->Path() << "'s clerk stands on " << spot.path
                << ", where the player stands, at (" << at.x << ", " << at.z << ")";
        }
    }
}

/// How many of the points where `spot` answers would have a walker leave `body`, built there, for the floor behind
/// it where the camera loses him, and the first place he would stand.
std::pair<int, Vec2> HiddenWaysOut(const Spot& spot, const Bounds& body)
{
    constexpr float kStep = 0.1f;
    const Vec2 low = glm::min(glm::min(spot.box.Corners()[0], spot.box.Corners()[1]),
                              glm::min(spot.box.Corners()[2], spot.box.Corners()[3])) -
                     kPlayerRadius - kStep * 2;
    const Vec2 high = glm::max(glm::max(spot.box.Corners()[0], spot.box.Corners()[1]),
                               glm::max(spot.box.Corners()[2], spot.box.Corners()[3])) +
                      kPlayerRadius + kStep * 2;
    int hidden = 0;
    Vec2 first{0};
    for (float x = low.x; x <= high.x; x += kStep)
        for (float z = low.y; z <= high.y; z += kStep)
        {
            if (Reach(spot.box, Vec2(x, z)) >= kPlayerRadius)
                continue;
            const std::optional<Vec3> out = Navigation::WayOut(Vec3(x, 0, z), kCameraOffset);
            if (!out || glm::distance(Flat(*out), Vec2(x, z)) < 0.01f)
                continue;
            // Beside it, its box may stand in the way where its models leave a gap: behind it, they do not.
            const bool isBehind = glm::dot(Flat(*out) - Flat(body.Centre()), Flat(kCameraOffset)) < 0;
            if (isBehind && HidesFromTheCamera(body, Vec3(out->x, kChestHeight, out->z)) && hidden++ == 0)
                first = Flat(*out);
        }
    return {hidden, first};
}

TEST_P(StageContentTest, WhatIsBuiltUnderThePlayerPutsHimWhereHeStaysInView)
{
    // A station built around the player who paid for it moves him to the nearest open floor; from anywhere that its
    // build spot answers, that is on the side that the camera sees, not behind what was just built.
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    for (const Spot& spot : SpotsOf(stage))
    {
        if (!spot.isBuildSpot)
            continue;
        for (const Object* built : BuiltBy(*spot.object, stage))
        {
            // The drive-through's window stands in the wall that faces the camera: all the floor beside it lies
            // behind it.
            if (!StationOf(*built) || built->Get<DriveCarCounter>())
                continue;
            const auto [hidden, first] = HiddenWaysOut(spot, BodyOf(*built));
            EXPECT_EQ(hidden, 0) << stage.Owner().Name() << ": " << built->Path() << ", built from " << spot.path
                                 << ", hides the player it moves aside from " << hidden << " points, the first to ("
                                 << first.x << ", " << first.y << ")";
        }
    }
}

/// A way that is walked over and over: between the middles of two spots' triggers.
struct Way
{
    std::string from;
    std::string to;
    Vec2 a;
    Vec2 b;
};

using WayEnds = std::vector<std::pair<std::string, Vec2>>;

Vec2 TriggerMiddle(const Object& object)
{
    return Flat(object.Get<BoxTrigger>()->WorldBox().centre);
}

/// Every way from one of `from` to one of `to`.
void AddWays(const WayEnds& from, const WayEnds& to, std::vector<Way>& ways)
{
    for (const auto& [fromPath, a] : from)
        for (const auto& [toPath, b] : to)
            ways.push_back({fromPath, toPath, a, b});
}

/// Coffee to where it is sold or packed, packages to the window, cups from the tables to the bin, from the counter's
/// sale spot to its pile after each sale, and the counter's takings on the way to the tables and the bin.
std::vector<Way> WalkedWays(const Stage& stage)
{
    WayEnds machines, stocks, pickups, windows, tables, bins, piles;
    const struct
    {
        bool (*is)(const Object&);
        WayEnds* ends;
    } kinds[] = {
        {[](const Object& o) { return static_cast<bool>(o.Get<CoffeeMachine>()); }, &machines},
        {[](const Object& o) { return o.Get<CounterStorage>() || o.Get<PackageTableStorage>(); }, &stocks},
        {[](const Object& o) { return static_cast<bool>(o.Get<PackageTablePickup>()); }, &pickups},
        {[](const Object& o) { return o.Get<DriveCarCounter>() || o.Get<DriveCarCounterStorage>(); }, &windows},
        {[](const Object& o) { return static_cast<bool>(o.Get<Table>()); }, &tables},
        {[](const Object& o) { return static_cast<bool>(o.Get<TrashBox>()); }, &bins},
    };
    ForEachBelow(*stage.stageObject, [&](Object& object) {
        if (!object.Get<BoxTrigger>())
            return;
        for (const auto& kind : kinds)
            if (kind.is(object))
                kind.ends->emplace_back(object.Path(), TriggerMiddle(object));
    });
    std::vector<Way> ways;
    for (const Ref<Node>& node : stage.nodes)
        if (const auto counter = node->Owner().Get<CounterNode>(); counter && counter->counter->moneyArea)
        {
            const Object& pile = counter->counter->moneyArea->Owner();
            piles.emplace_back(pile.Path(), TriggerMiddle(pile));
            const Object& sale = counter->counter->Owner();
            ways.push_back({sale.Path(), pile.Path(), TriggerMiddle(sale), TriggerMiddle(pile)});
        }

    AddWays(machines, stocks, ways);
    AddWays(pickups, windows, ways);
    AddWays(tables, bins, ways);
    AddWays(piles, tables, ways);
    AddWays(piles, bins, ways);
    return ways;
}

TEST_P(StageContentTest, NoLastingPadLiesOnAWayThatIsWalkedAgainAndAgain)
{
    // Between the stations that the guide and the staff go between, over and over, a pad that stays for good would
    // take the money of everyone who only crosses it: no grade, boost or office pad lies within the player's radius
    // of the straight line between two of them.
    const Stage& stage = TheStage();
    std::vector<Spot> pads = SpotsOf(stage);
    std::erase_if(pads, [](const Spot& spot) {
        return !spot.object->Get<UpgradeArea>() && !spot.object->Get<BoostArea>() && !spot.object->Get<OfficeArea>();
    });
    const std::vector<Way> ways = WalkedWays(stage);
    EXPECT_FALSE(ways.empty());
    for (const Way& way : ways)
        for (const Spot& pad : pads)
            if (const float gap = pad.box.DistanceTo(way.a + FeetOffset(), way.b + FeetOffset()); gap < kPlayerRadius)
                ADD_FAILURE() << stage.Owner().Name() << ": " << pad.path << " lies " << gap
                              << " m from the way between " << way.from << " and " << way.to;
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

    ShowEveryStation(stage);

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

TEST_P(StageContentTest, ThePlayerStartsOnOpenFloorClearOfAllThatTheCafeBuilds)
{
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    // A start under an obstacle would be moved aside at once: the walk's start is where the player stands then.
    const std::vector<Vec3> path = Navigation::FindPath(stage.firstPosition, stage.firstPosition + Vec3(0, 0, 1));
    ASSERT_FALSE(path.empty());
    EXPECT_LE(glm::length(Vec2(path.front().x - stage.firstPosition.x, path.front().z - stage.firstPosition.z)), 0.01f);
    // A player put down inside a trigger is in it at once: a pad would take his money before he has moved.
    for (const Spot& spot : SpotsOf(stage))
    {
        const float gap = Reach(spot.box, Flat(stage.firstPosition));
        EXPECT_GE(gap, kPlayerRadius) << stage.Owner().Name() << ": the start lies " << gap << " m from " << spot.path;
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

/// The floor that the customers of a full queue stand on, from the counter back to the last one's place, each piece of
/// the row as a box as wide as a person.
std::vector<Footprint> QueueFloor(const Stage& stage)
{
    std::vector<Footprint> floor;
    float left = CustomerSpawner::kCustomerSize * static_cast<float>(stage.maxCustomerCount - 1);
    for (int i = stage.customerInPath.Count() - 1; i > 0 && left > 0; --i)
    {
        const Vec2 to = Flat(stage.customerInPath[i]);
        const Vec2 from = Flat(stage.customerInPath[i - 1]);
        const float length = glm::length(to - from);
        const Vec2 end = length > left ? to + (from - to) * (left / length) : from;
        left -= glm::length(end - to);
        Footprint piece;
        piece.centre = (to + end) * 0.5f;
        piece.half = glm::abs(to - end) * 0.5f + kPlayerRadius;
        floor.push_back(piece);
    }
    return floor;
}

TEST_P(StageContentTest, NoWayWalkedAgainAndAgainRunsThroughTheQueue)
{
    // The customers of a full queue stand in a row from the counter, and a way through them has the player pass among
    // them, hidden and hemmed in. So each way that is walked over and over, and the ways from the counter's stocking
    // spot to the tables, the bin and the counter's pile that follow each stocking, passes a person's width clear of
    // them.
    const Stage& stage = TheStage();
    std::vector<Way> ways = WalkedWays(stage);
    WayEnds stocks, ends;
    ForEachBelow(*stage.stageObject, [&](Object& object) {
        if (!object.Get<BoxTrigger>())
            return;
        if (object.Get<CounterStorage>())
            stocks.emplace_back(object.Path(), TriggerMiddle(object));
        else if (object.Get<Table>() || object.Get<TrashBox>())
            ends.emplace_back(object.Path(), TriggerMiddle(object));
    });
    for (const Ref<Node>& node : stage.nodes)
        if (const auto counter = node->Owner().Get<CounterNode>(); counter && counter->counter->moneyArea)
            ends.emplace_back(counter->counter->moneyArea->Owner().Path(),
                              TriggerMiddle(counter->counter->moneyArea->Owner()));
    AddWays(stocks, ends, ways);

    const std::vector<Footprint> queue = QueueFloor(stage);
    ASSERT_FALSE(queue.empty());
    for (const Way& way : ways)
        for (const Footprint& piece : queue)
            if (const float gap = piece.DistanceTo(way.a, way.b); gap < kPlayerRadius)
                ADD_FAILURE() << stage.Owner().Name() << ": the way between " << way.from << " and " << way.to
                              << " passes " << gap << " m from the customers of the full queue, about ("
                              << piece.centre.x << ", " << piece.centre.y << ")";
}

/// The open floor that a person can walk to within a step of a machine's back or of its side away from the camera,
/// where the machine stands between him and the camera: the count and the first point.
std::pair<int, Vec2> OpenFloorBehind(const Bounds& body, Vec3 start)
{
    constexpr float kStep = 0.1f;
    constexpr float kBand = 2 * kPlayerRadius;
    const Vec2 away = -glm::normalize(Flat(kCameraOffset));
    int open = 0;
    Vec2 first{0};
    const auto visit = [&](Vec2 point) {
        const std::vector<Vec3> path = Navigation::FindPath(start, Vec3(point.x, 0, point.y));
        if (!path.empty() && glm::length(Flat(path.back()) - point) < 0.01f && open++ == 0)
            first = point;
    };
    // Each face of the body's footprint that looks away from the camera, and the band of floor along it.
    for (int axis = 0; axis < 2; ++axis)
    {
        const int along = 1 - axis;
        const float side = away[axis] > 0 ? body.max[axis * 2] : body.min[axis * 2];
        const float out = away[axis] > 0 ? 1.0f : -1.0f;
        for (float depth = kStep * 0.5f; depth < kBand; depth += kStep)
            for (float t = body.min[along * 2]; t <= body.max[along * 2]; t += kStep)
            {
                Vec2 point;
                point[axis] = side + out * depth;
                point[along] = t;
                visit(point);
            }
    }
    return {open, first};
}

TEST_P(StageContentTest, NoOneCanWalkBehindAMachine)
{
    // A machine stands taller than the player, and the floor just behind it, seen from the camera, shows nothing of
    // him: a walk that runs there, between the booths and the counter say, loses him from view. So a wall or what
    // stands behind each machine keeps that floor shut.
    Stage& stage = TheStage();
    ShowEveryStation(stage);
    std::vector<const Object*> machines;
    ForEachBelow(*stage.stageObject, [&](Object& object) {
        if (object.Get<CoffeeMachine>())
            machines.push_back(&object);
    });
    EXPECT_FALSE(machines.empty());
    for (const Object* machine : machines)
    {
        const auto [open, first] = OpenFloorBehind(BodyOf(*machine), stage.firstPosition);
        EXPECT_EQ(open, 0) << stage.Owner().Name() << ": " << machine->Path() << " has " << open
                           << " points of open floor behind it, the first at (" << first.x << ", " << first.y << ")";
    }
}

// One run of every test for each cafe that the game lists.
INSTANTIATE_TEST_SUITE_P(EveryStage, StageContentTest, testing::Values(0, 1, 2, 3),
                         [](const testing::TestParamInfo<int>& stage) { return fmt::format("Stage{}", stage.param); });

} // namespace
