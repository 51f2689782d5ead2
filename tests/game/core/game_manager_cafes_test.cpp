// Two small cafes side by side: the offline income, the timed boosts and the move from one cafe to the other.
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/scene/scene.h"
#include "game/areas/boost_area.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/game_components.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/table.h"
#include "tests/game/core/memory_store.h"
#include "tests/support/allocation_count.h"
#include "tests/support/world_test.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>

using namespace Engine;

namespace
{

/// Stage `index` with a money pile, a money pad beside it and `tables` dining tables that stand from the start.
std::string Cafe(int index, int tables)
{
    std::string names;
    std::string objects;
    for (int t = 0; t < tables; ++t)
    {
        names += fmt::format("{}\"/Stage{}/Root/Table{}\"", t == 0 ? "" : ", ", index, t);
        objects += fmt::format(
            R"(, {{"name": "Table{}", "template": "stations/dining_table", "position": [{}, 0, 6]}})", t, 4 * t);
    }
    return fmt::format(R"(
    {{"name": "Stage{0}", "components": {{"Stage": {{
        "stageObject": "/Stage{0}/Root", "_playerData": "player", "firstPosition": [1, 0, 1],
        "moneyAreas": ["/Stage{0}/Root/Pile"], "tableCreateAreas": ["/Stage{0}/Root/TableSpot"],
        "moneyADBoostArea": ["/Stage{0}/Root/MoneyPad"], "customerType": ["Customer0{3}"]}}}},
     "children": [{{"name": "Root", "active": false, "children": [
        {{"name": "Pile", "template": "stations/money_pile", "position": [-4, 0, 0]}},
        {{"name": "MoneyPad", "active": false, "position": [-6, 0, 0], "components": {{"MoneyBoostArea": {{
            "moneyArea": "/Stage{0}/Root/Pile", "remainTime": 60,
            "boostLevelObject": [{{"boostLevelObject": ["Low", "High"]}}, {{"boostLevelObject": ["Holiday"]}}]}}}},
         "children": [{{"name": "Low"}}, {{"name": "High"}}, {{"name": "Holiday"}}]}},
        {{"name": "TableSpot", "active": false, "components": {{"TableCreateArea": {{"createTables": [{1}],
            "slide": "Gauge", "priceText": "Price", "createCost": [{{"itemType": "Money", "itemCount": 2}}]}}}},
         "children": [{{"name": "Gauge"}}, {{"name": "Price", "components": {{"WorldCanvas": {{}}, "CanvasRect": {{}},
            "Label": {{}}}}}}]}}{2}]}}]}},)",
                       index, names, objects, index + 1);
}

class CafesTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        AddGameComponents(setup.componentTypes);
        setup.prefsStore = &store;
    }

    /// A new world on the same store, as after starting the game again.
    void Start()
    {
        assets.Write("design/player.json", "{}");
        LoadScene(fmt::format(R"([
            {{"name": "Templates", "active": false, "children": [{{"name": "Effect"}}]}},
            {{"name": "Pools", "components": {{"ObjectPoolManager": {{
                "_itemObjectParent": "/Pools/Items", "_particleObjectParent": "/Pools/Effects",
                "_itemObjectPool": [{{"prefab": "@goods/bill"}}, {{"prefab": "@goods/coffee"}}],
                "_garbageObjectPool": [{{"prefab": "@goods/garbage_1"}}],
                "_particleObjectPool": [{{}}, {{}}, {{"prefab": "/Templates/Effect"}}],
                "_customerObjectParent": "/Pools/Visitors",
                "_customerObjectPool": [{{"prefab": "@characters/customer_01"}}, {{"prefab": "@characters/customer_02"}}]}}}},
             "children": [{{"name": "Items"}}, {{"name": "Effects"}}, {{"name": "Visitors"}}]}},
            {{"name": "Camera", "components": {{"FollowCamera": {{}}, "SoundManager": {{}}, "GuideManager": {{}},
                "AnalyticsManager": {{}}}}}},
            {{"name": "Game", "components": {{"GameManager": {{"_stageDatas": ["/Stage0", "/Stage1"],
                "_player": "/Player"}}}}}},
            {0}
            {1}
            {{"name": "Player", "components": {{"NavAgent": {{}}, "CapsuleCollider": {{}}, "Player": {{
                "_thisAgent": "/Player", "_itemParent": "/Player/Carry", "_modelSources": ["/Player/Model"],
                "_animatorSources": ["/Player/Model"], "_thisAnimator": "/Player/Model",
                "capacityBoostObjects": [{{"boostObjects": [{{"boostObject": ["/Player/Box0", "/Player/Box1"]}}]}},
                                         {{"boostObjects": [{{"boostObject": ["/Player/Crate0", "/Player/Crate1"]}}]}}],
                "moveSpeedBoostObjects": [{{"boostObjectClasses": ["/Player/Skates"],
                                           "boostObjects": [{{"boostObject": ["/Player/Trail0", "/Player/Trail1"]}}]}}]}}}},
             "children": [{{"name": "Carry"}}, {{"name": "Model", "components": {{"Animator": {{}}}}}},
                          {{"name": "Box0", "active": false}}, {{"name": "Box1", "active": false}},
                          {{"name": "Crate0", "active": false}}, {{"name": "Crate1", "active": false}},
                          {{"name": "Trail0", "active": false}}, {{"name": "Trail1", "active": false}},
                          {{"name": "Skates", "components": {{"MoveSpeedItem": {{"_skates": ["Roller", "Inline"]}}}},
                           "children": [{{"name": "Roller"}}, {{"name": "Inline"}}]}}]}}
        ])",
                              Cafe(0, 3), Cafe(1, 2)));
        Singletons::objectPoolManager = ObjectPoolManager::Instance();
        Step();
        Game().isLoading = false;
    }
    void QuitAndStart()
    {
        world->Quit();
        Start();
    }

    /// Moves to `stage` and lets the curtain close and open.
    void ChangeTo(int stage)
    {
        Game().StageChange(stage);
        RunFor(2);
    }

    void Away(double minutes) { clock.Advance(minutes * 60); }

    static GameManager& Game() { return *Singletons::gameManager; }
    static ::Player& ThePlayer() { return Game().Player(); }
    static MoneyArea& Pile(int stage) { return At<MoneyArea>(fmt::format("Stage{}/Root/Pile", stage)); }

    /// Pooled goods that are handed out, and those that the current cafe and the player hold.
    static int UsedItems()
    {
        int used = 0;
        for (const ObjectPool& pool : Singletons::objectPoolManager->ItemObjectPool())
            used += pool.UsedCount();
        return used;
    }
    static int HeldItems()
    {
        int held = ThePlayer().GetItems().Count();
        for (const auto& pile : Game().MoneyAreas())
            held += pile->Money().Count();
        return held;
    }

    MemoryStore store;
};

} // namespace

TEST_F(CafesTest, TheIncomeOfAnAbsenceCountsWholeMinutesUpToSixHours)
{
    Start();
    struct Case
    {
        double minutes;
        int offered;
    };
    // Three tables, a bill worth 1 and the factor 1: 3 x 2 a minute.
    for (const Case& each : {Case{4.9, 0}, Case{5, 30}, Case{360, 2160}, Case{600, 2160}, Case{-30, 0}})
    {
        SCOPED_TRACE(each.minutes);
        Game().SaveInstanceData();
        Away(each.minutes);
        Game().CheckOfflineReward();
        EXPECT_EQ(Game().OfflineReward(), each.offered);
        const int before = Game().Money();
        // After the ad the income is paid twice, and a second claim pays nothing.
        Game().GetOfflineReward(2);
        Game().GetOfflineReward(2);
        EXPECT_EQ(Game().Money(), before + 2 * each.offered);
    }
}

TEST_F(CafesTest, AnUnclaimedIncomeOutlastsSavesAndQuitsAndIsPaidOnce)
{
    Start();
    Game().SaveInstanceData();
    world->SetFocus(false);
    Away(60);
    // A save while away, before the check, still counts from the time before.
    Game().SaveInstanceData();
    world->SetFocus(true);
    Step();
    EXPECT_EQ(Game().OfflineReward(), 360);

    // The popup stays open; the autosave and the quit keep the time the absence counts from.
    RunFor(70);
    QuitAndStart();
    EXPECT_EQ(Game().OfflineReward(), 366);
    // The world map leaves this cafe's income to the popup.
    Game().StageOfflineRewardInit();
    EXPECT_EQ(Game().StageOfflineReward()[0], 0);

    Game().GetOfflineReward(1);
    EXPECT_EQ(Game().Money(), 366);
    QuitAndStart();
    EXPECT_EQ(Game().OfflineReward(), 0);
    EXPECT_EQ(Game().Money(), 366);
}

TEST_F(CafesTest, AClockSetBackAndPutRightPaysOnlyForARealAbsence)
{
    Start();
    Game().SaveInstanceData();
    // An hour back: nothing is offered, and the autosaves and a quit meanwhile go on from the time before.
    world->SetFocus(false);
    Away(-60);
    world->SetFocus(true);
    Step();
    EXPECT_EQ(Game().OfflineReward(), 0);
    RunFor(70);
    QuitAndStart();
    EXPECT_EQ(Game().OfflineReward(), 0);
    RunFor(70);

    // Put right, the clock shows under three minutes of play since that save, and no absence.
    world->SetFocus(false);
    Away(60);
    world->SetFocus(true);
    Step();
    EXPECT_EQ(Game().OfflineReward(), 0);

    // A real absence after it is paid in full: three tables, 2 a minute each.
    Game().SaveInstanceData();
    world->SetFocus(false);
    Away(10);
    world->SetFocus(true);
    Step();
    EXPECT_EQ(Game().OfflineReward(), 60);
}

TEST_F(CafesTest, AnAbsenceAfterTheClockWentBackIsPaidForTheTimeTrulyAway)
{
    // Saved, then the clock goes back more than an hour, as in autumn or a trip west, and a few seconds are played.
    Start();
    Game().SaveInstanceData();
    world->SetFocus(false);
    Away(-65);
    world->SetFocus(true);
    RunFor(10);
    // Half an hour away: three tables, 2 a minute each.
    world->Quit();
    Away(30);
    Start();
    EXPECT_EQ(Game().OfflineReward(), 180);
    Game().StageOfflineRewardInit();
    EXPECT_EQ(Game().StageOfflineReward()[1], 0) << "a cafe never played earns nothing";

    // Claimed, the next absence counts from the claim on the clock's new setting.
    Game().GetOfflineReward(1);
    world->Quit();
    Away(6);
    Start();
    EXPECT_EQ(Game().OfflineReward(), 36);
}

TEST_F(CafesTest, TheWorldMapListsEachCafeByItsLastSaveAndSaturates)
{
    Start();
    Game().SaveInstanceData();
    Game().StageOfflineRewardInit();
    // The second cafe was never played.
    EXPECT_EQ(Game().StageOfflineReward()[1], 0);

    InstanceSaveData& other = Game().InstanceData()[1];
    other.lastConnectTime = Time::Local();
    other.activeTableCount = 4;
    Away(20);
    Game().StageOfflineRewardInit();
    EXPECT_EQ(Game().StageOfflineReward()[1], 160);
    Game().GetStageOfflineReward(1);
    EXPECT_EQ(Game().Money(), 320);
    Game().StageOfflineRewardInit();
    EXPECT_EQ(Game().StageOfflineReward()[1], 0);

    // More than 32 bits stops at the most a wallet holds.
    other.activeTableCount = 10'000'000;
    Away(400);
    Game().StageOfflineRewardInit();
    EXPECT_EQ(Game().StageOfflineReward()[1], GameManager::kMaxMoney);
    Game().GetStageOfflineReward(1);
    EXPECT_EQ(Game().Money(), GameManager::kMaxMoney);
}

TEST_F(CafesTest, ABoostTakesItsLevelsFactorRunsInGameTimeAndANewGrantReplacesItsObject)
{
    Start();
    Game().RestartBoost(GameManager::kPlayerPriceUpBoostOn, Game().PlayerPriceUpBoostOn(5));
    // Past the end of the factors: the last one.
    EXPECT_FLOAT_EQ(Game().PlayerPriceUpBoost(), 2.5f);
    Time::SetScale(0);
    RunFor(200);
    EXPECT_FLOAT_EQ(Game().PlayerPriceUpBoost(), 2.5f);
    Time::SetScale(1);
    RunFor(181);
    EXPECT_FLOAT_EQ(Game().PlayerPriceUpBoost(), 1);

    Game().RestartBoost(GameManager::kPlayerCapacityBoostOn, Game().PlayerCapacityBoostOn(0));
    EXPECT_TRUE(Scene::Find("Player/Box0")->IsActive());
    RunFor(100);
    Game().RestartBoost(GameManager::kPlayerCapacityBoostOn, Game().PlayerCapacityBoostOn(1));
    EXPECT_FALSE(Scene::Find("Player/Box0")->IsActive());
    EXPECT_TRUE(Scene::Find("Player/Box1")->IsActive());
    EXPECT_FLOAT_EQ(Game().PlayerCapacityBoost(), 2);
    // The second grant runs its whole time: the first one's end never comes.
    RunFor(100);
    EXPECT_FLOAT_EQ(Game().PlayerCapacityBoost(), 2);

    // Another cafe shows the boost on its own object, and the end hides that one.
    ChangeTo(1);
    EXPECT_FALSE(Scene::Find("Player/Box1")->IsActive());
    EXPECT_TRUE(Scene::Find("Player/Crate1")->IsActive());
    RunFor(80);
    EXPECT_FLOAT_EQ(Game().PlayerCapacityBoost(), 1);
    EXPECT_EQ(Game().PlayerCapacityBoostLevel(), -1);
    EXPECT_FALSE(Scene::Find("Player/Crate1")->IsActive());
}

TEST_F(CafesTest, ASpeedBoostGrantedAgainAtAnotherLevelWearsOnlyTheNewObjectAndItsSkates)
{
    Start();
    const Object& model = *Scene::Find("Player/Model");
    Game().RestartBoost(GameManager::kPlayerMoveSpeedBoostOn, Game().PlayerMoveSpeedBoostOn({0, 1}));
    EXPECT_TRUE(Scene::Find("Player/Trail0")->IsActive());
    EXPECT_TRUE(Scene::Find("Player/Skates/Inline")->IsActive());
    EXPECT_FALSE(Scene::Find("Player/Skates/Roller")->IsActive());
    EXPECT_THAT(model.LocalPosition(), IsNear(Vec3(0, 0.15f, 0)));
    RunFor(100);

    Game().RestartBoost(GameManager::kPlayerMoveSpeedBoostOn, Game().PlayerMoveSpeedBoostOn({1, 0}));
    EXPECT_FALSE(Scene::Find("Player/Trail0")->IsActive());
    EXPECT_TRUE(Scene::Find("Player/Trail1")->IsActive());
    EXPECT_TRUE(Scene::Find("Player/Skates/Roller")->IsActive());
    EXPECT_FLOAT_EQ(Game().PlayerMoveSpeedBoost(), 2);

    // The whole time again from the second grant, and its end takes everything off.
    RunFor(100);
    EXPECT_FLOAT_EQ(Game().PlayerMoveSpeedBoost(), 2);
    RunFor(81);
    EXPECT_FLOAT_EQ(Game().PlayerMoveSpeedBoost(), 1);
    EXPECT_FALSE(Scene::Find("Player/Trail1")->IsActive());
    EXPECT_THAT(model.LocalPosition(), IsNear(Vec3(0, 0, 0)));
}

TEST_F(CafesTest, AStageChangeEmptiesTheOldCafeAndBringsEachBackAsSaved)
{
    Start();
    Pile(0).SetMoneyCount(10);
    // A payment half dropped and goods in hand.
    Pile(0).AddMoneyCount(20);
    Step(5);
    ASSERT_GT(Pile(0).WaitingMoneyCount(), 0);
    for (int i = 0; i < 3; ++i)
        ThePlayer().CreateItem(ItemType::Coffee);
    Game().ItemCountInit();
    Game().selectedTable = &At<Table>("Stage0/Root/Table1");

    Game().StageChange(0);
    EXPECT_FALSE(Game().StageChangeWait());
    Game().StageChange(1);
    Game().StageChange(0);
    EXPECT_TRUE(Game().isLoading);
    RunFor(0.7f);
    // The new cafe stands behind the curtain; the player waits until it opens.
    EXPECT_EQ(Game().StageIndex(), 1);
    EXPECT_TRUE(Game().isLoading);
    RunFor(1.3f);
    EXPECT_FALSE(Game().isLoading);
    EXPECT_EQ(Game().StageIndex(), 1);
    EXPECT_FALSE(Game().selectedTable);
    EXPECT_TRUE(ThePlayer().GetItems().IsEmpty());
    EXPECT_TRUE(Game().ItemCount().IsEmpty());
    EXPECT_EQ(Game().Tables().Count(), 2);
    EXPECT_EQ(UsedItems(), HeldItems());

    ChangeTo(0);
    EXPECT_EQ(Pile(0).Money().Count() + Pile(0).WaitingMoneyCount(), 30);
    RunFor(3);
    EXPECT_EQ(Pile(0).Money().Count(), 30);
    EXPECT_EQ(ThePlayer().GetItems().Count(), 3);
    EXPECT_EQ(UsedItems(), HeldItems());
}

TEST_F(CafesTest, WhatTheHalfSecondBeforeTheCurtainClosesBringsIsKeptAcrossAChange)
{
    Start();
    Pile(0).SetMoneyCount(40);
    const Vec3 onPile = Pile(0).Transform().Position();
    const auto total = [] { return Game().Money() + Pile(0).SavedMoneyCount(); };
    ASSERT_EQ(total(), 40);
    ThePlayer().Transform().SetPosition(onPile);
    RunFor(0.3f);
    ASSERT_GT(Game().Money(), 0) << "the collection is under way";

    // The collection goes on while the curtain closes, and a meal's payment lands on the pile meanwhile.
    Game().StageChange(1);
    RunFor(0.2f);
    Pile(0).AddMoneyCount(7);
    RunFor(2);
    ASSERT_EQ(Game().StageIndex(), 1);
    ThePlayer().Transform().SetPosition({20, 0, 20});
    ChangeTo(0);
    ThePlayer().Transform().SetPosition({20, 0, 20});
    RunFor(3);
    EXPECT_EQ(total(), 47) << "no bill is paid twice and none is lost";
}

TEST_F(CafesTest, ChangesAtRandomMomentsLeakNoPooledObject)
{
    Start();
    RandomGenerator random(7);
    int bills[2] = {0, 0};
    int carried[2] = {0, 0};
    for (int change = 0; change < 50; ++change)
    {
        SCOPED_TRACE(change);
        const int stage = Game().StageIndex();
        Pile(stage).AddMoneyCount(random.Range(1, 12));
        if (random.Range(0, 2) == 0)
        {
            ThePlayer().CreateItem(ItemType::Coffee);
            Game().ItemCountInit();
        }
        Step(random.Range(0, 8));
        // What the change saves: the bills lying and those still to drop, and the goods in hand.
        bills[stage] = Pile(stage).SavedMoneyCount();
        carried[stage] = ThePlayer().GetItems().Count();
        ChangeTo(1 - stage);
        ASSERT_EQ(Game().StageIndex(), 1 - stage);
        EXPECT_EQ(Pile(1 - stage).SavedMoneyCount(), bills[1 - stage]);
        EXPECT_EQ(Pile(1 - stage).Money().Count(), std::min(bills[1 - stage], Pile(1 - stage).ShownRoom()));
        EXPECT_EQ(ThePlayer().GetItems().Count(), carried[1 - stage]);
        EXPECT_EQ(UsedItems(), HeldItems());
    }
    QuitAndStart();
    const int stage = Game().StageIndex();
    EXPECT_EQ(Pile(stage).SavedMoneyCount(), bills[stage]);
    EXPECT_EQ(ThePlayer().GetItems().Count(), carried[stage]);
}

TEST_F(CafesTest, EachCafesVisitorsArePaintedBeforeTheFirstOfThemComes)
{
    // The look of a customer of the kind, woken on its own: the first copy must find its coloured models built.
    const auto firstLookCostsNoMore = [](CustomerType kind) {
        const Object& look =
            *Singletons::objectPoolManager->CustomerObjectPool()[static_cast<int>(kind)].prefab->Find("Look");
        const auto copyCost = [&] {
            const int64_t before = AllocationCount();
            Scene::Instantiate(look);
            return AllocationCount() - before;
        };
        // Building them would cost many times a copy; the scene's lists may still grow a step.
        const int64_t first = copyCost();
        return first < 2 * copyCost();
    };
    Start();
    EXPECT_TRUE(firstLookCostsNoMore(CustomerType::Customer01)) << "at the start";
    ChangeTo(1);
    EXPECT_TRUE(firstLookCostsNoMore(CustomerType::Customer02)) << "after a stage change";
}

TEST_F(CafesTest, AFloorPadShowsItsLevelHidesItselfInTimeAndStaysHiddenWithItsStage)
{
    Start();
    Object& pad = *Scene::Find("Stage0/Root/MoneyPad");
    At<BoostArea>("Stage0/Root/MoneyPad").boostLevel = 4;
    pad.SetActive(true);
    // A level past the end of the list shows its last object.
    EXPECT_FALSE(Scene::Find("Stage0/Root/MoneyPad/Low")->IsActive());
    EXPECT_TRUE(Scene::Find("Stage0/Root/MoneyPad/High")->IsActive());
    Game().DecorationChange(1);
    EXPECT_FALSE(Scene::Find("Stage0/Root/MoneyPad/High")->IsActive());
    EXPECT_TRUE(Scene::Find("Stage0/Root/MoneyPad/Holiday")->IsActive());

    RunFor(50);
    At<BoostArea>("Stage0/Root/MoneyPad").PauseTween();
    RunFor(30);
    EXPECT_TRUE(pad.IsActive());
    At<BoostArea>("Stage0/Root/MoneyPad").PlayTween();
    RunFor(9);
    EXPECT_TRUE(pad.IsActive());
    RunFor(2);
    EXPECT_FALSE(pad.IsActive());

    // Shown again, it has its full time; hidden with its stage, it is not back with it.
    pad.SetActive(true);
    RunFor(55);
    EXPECT_TRUE(pad.IsActive());
    ChangeTo(1);
    ChangeTo(0);
    EXPECT_FALSE(pad.IsActive());
}

TEST_F(CafesTest, AMoneyPadIsOfferedOncePastTheFirstStepsAndOnlyBesideAnEmptyPile)
{
    Start();
    Object& pad = *Scene::Find("Stage0/Root/MoneyPad");
    RunFor(61);
    EXPECT_FALSE(pad.IsActive());

    Game().SetProgressIndex(4);
    Game().SaveInstanceData();
    Pile(0).SetMoneyCount(3);
    RunFor(61);
    EXPECT_FALSE(pad.IsActive());

    Pile(0).SetMoneyCount(0);
    RunFor(61);
    EXPECT_TRUE(pad.IsActive());
    EXPECT_TRUE(Prefs::GetBool("FloorADObjectGuide"));
}
