/*
 * Drives the game manager in small cafes and checks its wallet, its counts and lists, its stage
 * set-up and its reaction to a lost focus. LoadCafe() builds the cafe from the stage fields,
 * objects and managers that a test passes, and has to run before Game() is used. Some tests load a
 * second cafe to see what the first left behind in the preferences. Others change the manager's
 * data by hand and call the one method that reads it.
 */
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "game/areas/goods_table_create_area.h"
#include "game/areas/table_create_area.h"
#include "game/characters/player.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/goods_table.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "game/stations/table.h"
#include "tests/game/support/game_test.h"

#include <cstdint>
#include <limits>

using namespace Engine;

namespace
{

using GameManagerTest = GameTest;

TEST_F(GameManagerTest, TheWalletStaysWithinNoughtAndTheLimitWhateverIsAdded)
{
    LoadCafe({});
    // The cases are 64 bits wide because the wallet has to be clamped before it is narrowed. Cut
    // to 32 bits, four times the negative limit would turn into 4, and the last case would end at
    // 9 instead of 0.
    constexpr int64_t kLimit = std::numeric_limits<int32_t>::max();
    const struct
    {
        int64_t start = 0;
        int64_t added = 0;
        int expected = 0;
    } cases[] = {
        {0, -7, 0},
        {100, 50, 150},
        {kLimit - 10, 11, static_cast<int>(kLimit)},
        {kLimit, kLimit, static_cast<int>(kLimit)},
        {5, -kLimit * 4, 0},
    };
    for (const auto& [start, added, expected] : cases)
    {
        Game().SetMoney(start);
        Game().AddMoney(added);
        EXPECT_EQ(Game().Money(), expected) << start << " + " << added;
    }

    int raised = 0;
    // Subscribed only after the cases, so the changes made by AddMoney() above are not in the
    // count.
    Game().ItemChange.Subscribe(Game(), [&] { ++raised; });
    Game().SetMoney(-7);
    EXPECT_EQ(Game().Money(), 0);
    EXPECT_EQ(raised, 0) << "a plain store raises nothing";

    // The developer's shortcut near the limit saturates too, and says so.
    Game().SetMoney(kLimit - 1);
    Game().PlayMoneyCheat();
    EXPECT_EQ(Game().Money(), kLimit);
    EXPECT_EQ(raised, 1);
}

TEST_F(GameManagerTest, CountsTheWalletInBillsWithAPartBillAsOne)
{
    LoadCafe({.stageFields = R"("_moneyUnit": 2)"});
    // With a unit of 2, a money of 5 makes two full bills and a rest of 1, which counts as a
    // third. Nothing at all gives 0, not one bill.
    for (const auto& [money, bills] : {std::pair{0, 0}, {4, 2}, {5, 3}, {1, 1}})
    {
        Game().SetMoney(money);
        EXPECT_EQ(Game().MoneyCount(), bills) << money;
    }
}

TEST_F(GameManagerTest, RecountsTheCarriedGoodsFromTheStack)
{
    assets.Write("templates/cup.json", R"({"components": {"Item": {}}})");
    LoadCafe({});
    Player& player = Game().Player();
    // Puts items straight into the player's stack and past the manager, so its counts know nothing
    // of them until ItemCountInit() runs.
    const auto carry = [&](ItemType kind, bool active) {
        Object& object = Scene::Create("Carried");
        Item& item = object.Add<Item>();
        item.itemType = kind;
        object.SetActive(active);
        player.GetItems().Add(item);
    };
    carry(ItemType::Coffee, true);
    carry(ItemType::Coffee, true);
    carry(ItemType::Coffee, false);
    carry(ItemType::Money, true);
    int raised = 0;
    Game().ItemChange.Subscribe(Game(), [&] { ++raised; });

    Game().ItemCountInit();

    // Of the four items put in, the inactive cup is not counted and the money gets no entry. Three
    // items remain in the stack, and the listeners are told once for the whole recount, not once
    // per item.
    EXPECT_EQ(Game().ItemCount().Get(ItemType::Coffee), 2);
    EXPECT_FALSE(Game().ItemCount().Contains(ItemType::Money));
    EXPECT_EQ(player.GetItems().Count(), 3);
    EXPECT_EQ(raised, 1);
}

TEST_F(GameManagerTest, ListsEveryPileOnceInTheOrderOfTheStagesArrays)
{
    // The counter's pile can be reached twice, through this array and through the counter itself,
    // which is what could list it double.
    LoadCafe({.stageFields = R"("moneyAreas": ["Root/Starter", "Root/Counter/Pile"],
                                "nodes": ["Root/CounterSpot", "Root/WindowSpot"],
                                "tableCreateAreas": ["Root/TableSpot"],
                                "goodsTableCreateAreas": ["Root/ShelfSpot"])",
              .stageObjects = R"(
                {"name": "Starter", "components": {"MoneyArea": {}}},
                {"name": "Counter", "components": {"Counter": {"_coffeeParent": "Coffee"}}, "children": [
                    {"name": "Coffee"}, {"name": "Pile", "components": {"MoneyArea": {}}}]},
                {"name": "CounterSpot", "components": {"CounterNode": {}}},
                {"name": "Window", "components": {"DriveCarCounter": {"_itemParent": "."}}, "children": [
                    {"name": "Pile", "components": {"MoneyArea": {}}}]},
                {"name": "WindowSpot", "components": {"DriveCarCounterNode": {}}},
                {"name": "Table", "components": {"Table": {"_itemParent": "Goods", "garbageType": ["Garbage01"]}},
                 "children": [{"name": "Goods"}, {"name": "Pile", "components": {"MoneyArea": {}}}]},
                {"name": "TableSpot", "components": {"TableCreateArea": {}}},
                {"name": "Shelf", "components": {"GoodsTable": {"_customerTargtet": ".", "_itemParent": ".", "moneyArea": "Pile"}}, "children": [
                    {"name": "Pile", "components": {"MoneyArea": {}}}]},
                {"name": "ShelfSpot", "components": {"GoodsTableCreateArea": {}}})",
              .managers = R"({"name": "Pools", "components": {"ObjectPoolManager": {
                                 "_itemObjectPool": [{"prefab": "@goods/bill", "initCount": 0}]}}},
                             {"name": "Sound", "components": {"SoundManager": {}}})"});
    // The spots' references are the stations' business; here they are set by hand, as the scene data would.
    auto& root = *Scene::Find("Stage0/Root");
    auto pile = [&](std::string_view path) { return root.Find(path)->Get<MoneyArea>(); };
    // A pile is found along a chain from the spot to its station and on to the pile, so both links
    // have to be set for each of the four stations.
    root.Find("CounterSpot")->Get<CounterNode>()->counter = root.Find("Counter")->Get<Counter>();
    root.Find("Counter")->Get<Counter>()->moneyArea = pile("Counter/Pile");
    root.Find("WindowSpot")->Get<DriveCarCounterNode>()->driveCarCounter = root.Find("Window")->Get<DriveCarCounter>();
    root.Find("Window")->Get<DriveCarCounter>()->moneyArea = pile("Window/Pile");
    root.Find("TableSpot")->Get<TableCreateArea>()->createTables.Add(root.Find("Table")->Get<Table>());
    root.Find("Table")->Get<Table>()->moneyArea = pile("Table/Pile");
    root.Find("ShelfSpot")->Get<GoodsTableCreateArea>()->createGoodsTable = root.Find("Shelf")->Get<GoodsTable>();
    root.Find("Shelf")->Get<GoodsTable>()->moneyArea = pile("Shelf/Pile");

    // Has to come after the links are set, since it follows them to collect the piles.
    Game().SetStageObjects();

    const auto& piles = Game().MoneyAreas();
    // Two piles come from the stage's array and one each from the window, the table and the shelf.
    // The counter's pile listed double would make six.
    ASSERT_EQ(piles.Count(), 5);
    EXPECT_EQ(piles[0], pile("Starter"));
    EXPECT_EQ(piles[1], pile("Counter/Pile")) << "the counter's pile keeps its place among the stage's own";
    EXPECT_EQ(piles[2], pile("Window/Pile"));
    EXPECT_EQ(piles[3], pile("Table/Pile"));
    EXPECT_EQ(piles[4], pile("Shelf/Pile"));
    EXPECT_EQ(Game().Counters().Count(), 1);
    EXPECT_EQ(Game().DriveCarCounters().Count(), 1);
    EXPECT_EQ(Game().Nodes().Count(), 2);
    EXPECT_TRUE(Game().UpgradeAreas().IsEmpty()) << "spots without a pad list nothing in its place";
}

TEST_F(GameManagerTest, SetsTheStageUpWithOnlyItsRootShownAndThePlayerAtItsStart)
{
    LoadCafe({.stageCount = 2});
    EXPECT_TRUE(Scene::Find("Stage0/Root")->IsActive());
    EXPECT_FALSE(Scene::Find("Stage1/Root")->IsActive());
    EXPECT_THAT(Game().Player().Transform().Position(), IsNear(Vec3(1, 0, 2)));
    EXPECT_THAT(Game().Player().Transform().Forward(), IsNear(Vec3(0, 0, -1))) << "turned to face the way in";
    // Each stage has a record of its own, including the one whose root is hidden.
    EXPECT_EQ(Game().InstanceData().Count(), 2);
    EXPECT_EQ(Game().InstanceData()[1].stageIndex, 1);
    EXPECT_TRUE(Game().Player().ThisAgent().IsEnabled());
}

TEST_F(GameManagerTest, WipesTheSavedGameOfATestVersionOnce)
{
    const struct
    {
        const char* version = nullptr;
        bool wipes = false;
    } cases[] = {{"0.3.0", true}, {"0.0.1", true}, {"1.0.0", false}, {"0.7.0", false}};
    for (const auto& [given, wipes] : cases)
    {
        // The version has to be set before the cafe is loaded, as the decision to wipe is made
        // during the start.
        version = given;
        prefs.Put("Money", 5);
        LoadCafe({});
        EXPECT_EQ(Prefs::HasKey("Money"), !wipes) << given;
        // The mark is stored under a key made from the version, so another test version wipes
        // again. It is found after the start, so it must outlive the wipe that it records.
        EXPECT_EQ(Prefs::GetBool(std::string("ClearData") + given), wipes) << given;

        // The next start of the same version keeps what was saved since.
        Prefs::SetInt("Money", 5);
        // The mark is now present, so this start leaves the money alone even for the versions that
        // wiped before.
        LoadCafe({});
        EXPECT_TRUE(Prefs::HasKey("Money")) << given;
    }
}

TEST_F(GameManagerTest, OpensTheVipGateForGoodOnceThePlayerIsPastTheFirstSteps)
{
    LoadCafe({.stageCount = 3});
    EXPECT_FALSE(Game().CheckInterstitialTime());
    // On the first stage the gate depends on the progress of the build steps, and 3 is enough to
    // open it.
    Game().InstanceData()[0].progressIndex = 3;
    EXPECT_TRUE(Game().CheckInterstitialTime());

    // The gate stays open once opened, so the second way in, through a later stage, needs a fresh
    // start to be seen by itself.
    Restart();
    LoadCafe({.stageCount = 3});
    Game().SetStageIndex(2);
    EXPECT_TRUE(Game().CheckInterstitialTime());
    Game().SetStageIndex(0);
    EXPECT_TRUE(Game().CheckInterstitialTime()) << "back on the first stage with no progress";
    // The stage index is stored as soon as it is set; no save is called here.
    EXPECT_EQ(Prefs::GetInt("StageIndex"), 0);
}

TEST_F(GameManagerTest, StopsGameTimeWhileAwayAndStartsItAgainOnReturn)
{
    LoadCafe({});
    world->SetFocus(false);
    // The scale is read after a step on both sides, once the manager has had a frame to react to
    // the change of focus.
    Step();
    EXPECT_EQ(Time::Scale(), 0);
    world->SetFocus(true);
    Step();
    EXPECT_EQ(Time::Scale(), 1);
}

} // namespace
