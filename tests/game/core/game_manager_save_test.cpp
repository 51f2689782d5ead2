/*
 * Checks what a running game leaves in its key-value store and what a later start on the same
 * store makes of it. The fixture owns the store and lends it to the world, so the records outlive
 * the world that wrote them. A test either plays, quits and starts again, or puts records in by
 * hand before Start() and then compares the scene, the managers and Prefs with what it expects.
 * The game can be reached only after a scene is loaded, because the accessors go through
 * Singletons. Saved lists hold no names of their nodes or pads: an entry belongs to whatever
 * stands at the same position in the stage's array, so the order of the arrays in the scene text
 * matters.
 */
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/navigation/nav_agent.h"
#include "engine/scene/scene.h"
#include "game/areas/door_create_area.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/game_components.h"
#include "game/interface/guide_manager.h"
#include "game/interface/ui_manager.h"
#include "game/stations/counter.h"
#include "game/stations/item.h"
#include "game/stations/money_area.h"
#include "game/stations/node.h"
#include "tests/game/core/memory_store.h"
#include "tests/support/world_test.h"

#include <algorithm>
#include <limits>

using namespace Engine;

namespace
{

/// Two stages. The first has a station spot, a pile, two door pads and two build steps: the first door, which shows
/// the counter, then the second door, which takes a wall away.
constexpr std::string_view kScene = R"([
    {"name": "Interface", "template": "interface/hud"},
    {"name": "Sound", "components": {"SoundManager": {}}},
    {"name": "Arrow", "active": false, "components": {"GuideArrow": {"_model": "Model"}},
     "children": [{"name": "Model"}]},
    {"name": "Guide", "components": {
        "GuideData": {"_stageGuide": [{"guide": [
            {"transform": "/Guide", "textID": "Create_Door"}, {"transform": "/Guide", "textID": "Create_Table"},
            {"transform": "/Guide", "textID": "Create_Door"}, {"transform": "/Guide", "textID": "Create_Table"}]}]},
        "GuideManager": {"_data": ".", "_guideArrow": "/Arrow"}}},
    {"name": "Templates", "active": false, "children": [
        {"name": "Bill", "components": {"Item": {"itemType": "Money"}}},
        {"name": "Cup", "components": {"Item": {"itemType": "Coffee"}}}]},
    {"name": "Pools", "components": {"ObjectPoolManager": {
        "_itemObjectParent": "/Pools", "_itemObjectPool": [{"prefab": "/Templates/Bill"}, {"prefab": "/Templates/Cup"}]}}},
    {"name": "Game", "components": {"GameManager": {"_stageDatas": ["/Stage0", "/Stage1"], "_player": "/Player"}}},
    {"name": "Stage0", "components": {"Stage": {
        "stageObject": "/Stage0/Root", "_playerData": "player", "firstPosition": [1, 0, 1],
        "nodes": ["/Stage0/Root/Spot", "/Stage0/Root/TillSpot", "/Stage0/Root/LateSpot"],
        "moneyAreas": ["/Stage0/Root/Pile"],
        "doorCreateAreas": ["/Stage0/Root/DoorPad", "/Stage0/Root/DoorPad2"],
        "stageProgresses": [
            {"checkObjects": ["/Stage0/Root/Door"], "createObjects": ["/Stage0/Root/Sign"]},
            {"checkObjects": ["/Stage0/Root/Door2"], "createObjects": ["/Stage0/Root/LateSpot"],
             "disableObjects": ["/Stage0/Root/Wall"]}]}},
     "children": [{"name": "Root", "active": false, "children": [
        {"name": "Spot", "components": {"Node": {}}},
        {"name": "LateSpot", "active": false, "components": {"Node": {}}},
        {"name": "Pile", "components": {"MoneyArea": {}}},
        {"name": "Door", "active": false},
        {"name": "Door2", "active": false},
        {"name": "Sign", "active": false},
        {"name": "TillSpot", "components": {"CounterNode": {
            "counter": "/Stage0/Root/Till", "createObject": "/Stage0/Root/Till", "counterData": "counter"}}},
        {"name": "Till", "active": false, "components": {"Counter": {"_coffeeParent": "/Stage0/Root/Till/Coffee"}},
         "children": [{"name": "Coffee"}]},
        {"name": "Wall"},
        {"name": "DoorPad", "components": {"DoorCreateArea": {
            "door": "/Stage0/Root/Door", "slide": "/Stage0/Root/DoorPad/Slide", "priceText": "/Stage0/Root/DoorPad/Price",
            "createCost": [{"itemType": "Money", "itemCount": 50}]}}, "children": [{"name": "Slide"}, {"name": "Price", "components": {"WorldCanvas": {}, "CanvasRect": {}, "Label": {}}}]},
        {"name": "DoorPad2", "components": {"DoorCreateArea": {
            "door": "/Stage0/Root/Door2", "slide": "/Stage0/Root/DoorPad2/Slide", "priceText": "/Stage0/Root/DoorPad2/Price",
            "createCost": [{"itemType": "Money", "itemCount": 80}]}}, "children": [{"name": "Slide"}, {"name": "Price", "components": {"WorldCanvas": {}, "CanvasRect": {}, "Label": {}}}]}]}]},
    {"name": "Stage1", "components": {"Stage": {"stageObject": "/Stage1/Root", "_playerData": "player"}},
     "children": [{"name": "Root", "active": false}]},
    {"name": "Player", "components": {"NavAgent": {}, "Player": {
        "_thisAgent": "/Player", "_itemParent": "/Player/Carry", "_modelSources": ["/Player/Model", "/Player/Model1"],
        "_animatorSources": ["/Player/Model", "/Player/Model1"], "_thisAnimator": "/Player/Model"}},
     "children": [{"name": "Carry"}, {"name": "Model", "components": {"Animator": {}}},
                  {"name": "Model1", "components": {"Animator": {}}}]}
])";

class GameManagerSaveTest : public WorldTest
{
protected:
    // The world gets the address of the fixture's store, not a copy, so records put in by a test
    // and those written through Prefs are the same ones.
    void Configure(WorldSetup& setup) override
    {
        AddGameComponents(setup.componentTypes);
        setup.prefsStore = &store;
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        // The design files have to be there before Start() loads the scene, whose player and
        // counter name them.
        assets.Write("design/player.json", "{}");
        // Two cost entries give the till the grades 0 and 1, the bound that a stored grade of 9 is
        // brought down to further below.
        assets.Write("design/counter.json",
                     R"({"cost": [{"cost": [{"itemCount": 10}]}, {"cost": [{"itemCount": 20}]}]})");
    }

    /// A new world on the same store, as after quitting the game and starting it again.
    void Start()
    {
        LoadScene(kScene);
        Step();
    }
    void QuitAndStart()
    {
        // Quitting is what writes the game: the restart test saves nothing itself, and SetMoney()
        // alone leaves the stored wallet as it was. Records put in by hand would be written over
        // here, so tests that plant them call Start() alone.
        world->Quit();
        Start();
    }

    // The singleton is read at each call and not kept, so after a restart the same call reaches
    // the new world's manager.
    static GameManager& Game() { return *Singletons::gameManager; }
    static ::Player& ThePlayer() { return Game().Player(); }

    MemoryStore store;
};

} // namespace

TEST_F(GameManagerSaveTest, AQuitAndARestartFindTheStageAsItWas)
{
    Start();
    Game().SetMoney(1234);
    Game().SetPlayerMaxCountLevel(2);
    Game().SetPlayerPriceUpLevel(1);
    At<Node>("Stage0/Root/Spot").SetGrade(1);
    // The till's object is inactive in the scene text, so finding it active after the restart
    // shows that the stored grade was applied to the object as well as to the number.
    At<Node>("Stage0/Root/TillSpot").SetGrade(0);
    At<Counter>("Stage0/Root/Till").SetItemCount(6);
    // The pad costs 50 in the scene, so 20 is a price partly paid. The second pad is left alone
    // and has to come back at its own 80.
    At<DoorCreateArea>("Stage0/Root/DoorPad").SetPrice({{ItemType::Money, 20}});
    Singletons::guideManager->SetGuideIndex(2);
    // The first build step is done once its door stands.
    Scene::Find("Stage0/Root/Door")->SetActive(true);
    RunFor(0.5f);
    // Stops the test here if the step was not noticed in the half second, since the progress and
    // the sign checked after the restart rest on it.
    ASSERT_EQ(Game().ProgressIndex(), 1);
    for (int i = 0; i < 3; ++i)
        ThePlayer().CreateItem(ItemType::Coffee);
    // The stack and the count map are filled separately with the same 3, because both are compared
    // after the restart.
    Game().ItemCount().Set(ItemType::Coffee, 3);
    ThePlayer().Transform().SetPosition({12.5f, 0, -3.2f});
    ThePlayer().Transform().SetEuler({0, 90, 0});
    // A payment under way: some bills lie on the pile, the rest have yet to drop.
    At<MoneyArea>("Stage0/Root/Pile").AddMoneyCount(30);
    Step(5);
    // Five steps must be too few for all 30 bills to land. Without bills still waiting, the test
    // would no longer show that the undropped part of a payment is saved.
    ASSERT_GT(At<MoneyArea>("Stage0/Root/Pile").WaitingMoneyCount(), 0);
    QuitAndStart();

    EXPECT_EQ(Game().Money(), 1234);
    EXPECT_EQ(Game().PlayerMaxCountLevel(), 2);
    EXPECT_EQ(Game().PlayerPriceUpLevel(), 1);
    EXPECT_EQ(At<Node>("Stage0/Root/Spot").grade, 1);
    EXPECT_EQ(At<Node>("Stage0/Root/TillSpot").grade, 0);
    EXPECT_TRUE(Scene::Find("Stage0/Root/Till")->IsActive());
    EXPECT_EQ(At<Counter>("Stage0/Root/Till").GetCoffeeList().Count(), 6);
    EXPECT_EQ(Singletons::guideManager->GuideIndex(), 2);
    EXPECT_EQ(Game().ProgressIndex(), 1);
    EXPECT_TRUE(Scene::Find("Stage0/Root/Sign")->IsActive());
    EXPECT_EQ(At<DoorCreateArea>("Stage0/Root/DoorPad").curCost, (CostMap{{ItemType::Money, 20}}));
    EXPECT_EQ(At<DoorCreateArea>("Stage0/Root/DoorPad2").curCost, (CostMap{{ItemType::Money, 80}}));
    // The starter pile's 10 bills and all 30 of the payment.
    MoneyArea& pile = At<MoneyArea>("Stage0/Root/Pile");
    // The saved number covers the whole pile, while the bills that exist as objects are limited by
    // the room to show them. That is why the second check takes the smaller of 40 and that room.
    EXPECT_EQ(pile.SavedMoneyCount(), 40);
    EXPECT_EQ(pile.Money().Count(), std::min(40, pile.ShownRoom()));
    EXPECT_EQ(ThePlayer().GetItems().Count(), 3);
    EXPECT_EQ(Game().ItemCount(), (CostMap{{ItemType::Coffee, 3}}));
    EXPECT_THAT(ThePlayer().Transform().Position(), IsNear(Vec3(12.5f, 0, -3.2f), 0.05f));
    EXPECT_THAT(ThePlayer().Transform().Euler(), IsNear(Vec3(0, 90, 0), 0.05f));
}

TEST_F(GameManagerSaveTest, APadThatIsGoneKeepsItsPlaceInTheSavedList)
{
    Start();
    At<DoorCreateArea>("Stage0/Root/DoorPad2").SetPrice({{ItemType::Money, 33}});
    Scene::Find("Stage0/Root/DoorPad")->Destroy();
    // The step lets the destruction take effect before the quit writes the list.
    Step();
    QuitAndStart();

    // Without the first pad's place, the second pad's price would go to the first.
    EXPECT_EQ(Prefs::GetText("Stage_0_doorAreaCostCount"), ";Money_33");
    // The text before the semicolon is the empty place of the destroyed pad. An empty entry
    // restores nothing, so the pad that the new scene brings back stands at its own 50, not at 0.
    EXPECT_EQ(At<DoorCreateArea>("Stage0/Root/DoorPad").curCost, (CostMap{{ItemType::Money, 50}}));
    EXPECT_EQ(At<DoorCreateArea>("Stage0/Root/DoorPad2").curCost, (CostMap{{ItemType::Money, 33}}));
}

TEST_F(GameManagerSaveTest, TheBuildStepsReplayUpToTheSavedOneAndAnImpossibleOneStartsAfresh)
{
    // The index counts the finished steps. With 1, the first step's door and sign are shown, while
    // the second step has neither taken the wall away nor shown its door.
    store.Put("Stage_0_progressIndex", 1);
    Start();
    EXPECT_EQ(Game().ProgressIndex(), 1);
    EXPECT_TRUE(Scene::Find("Stage0/Root/Door")->IsActive());
    EXPECT_TRUE(Scene::Find("Stage0/Root/Sign")->IsActive());
    EXPECT_TRUE(Scene::Find("Stage0/Root/Wall")->IsActive());
    EXPECT_FALSE(Scene::Find("Stage0/Root/Door2")->IsActive());

    // Two steps allow an index from 0 to 2. A 3 is not lowered to 2 but dropped for 0, so no step
    // is replayed and even the first door stays hidden.
    store.Put("Stage_0_progressIndex", 3);
    Start();
    EXPECT_EQ(Game().ProgressIndex(), 0);
    EXPECT_FALSE(Scene::Find("Stage0/Root/Door")->IsActive());
    EXPECT_FALSE(Scene::Find("Stage0/Root/Sign")->IsActive());
}

TEST_F(GameManagerSaveTest, AGradeIsRestoredOnlyToANodeThatTheDoneBuildStepsPutUp)
{
    // A damaged record may call a station built whose build step is still to come: it would count as built, and
    // the steps would skip the pads that come before it.
    store.Put("Stage_0_nodeGrade", std::string("-1;-1;0"));
    Start();
    // The third entry belongs to LateSpot, which the second step shows. With no step done, its
    // stored 0 is refused and the node stays unbuilt at -1.
    EXPECT_EQ(At<Node>("Stage0/Root/LateSpot").grade, -1);
    EXPECT_EQ(Game().ProgressIndex(), 0);

    store.Put("Stage_0_nodeGrade", std::string("-1;-1;0"));
    // With both steps done, LateSpot has been put up by the second, so the same third entry is now
    // accepted.
    store.Put("Stage_0_progressIndex", 2);
    Start();
    EXPECT_EQ(At<Node>("Stage0/Root/LateSpot").grade, 0);
}

TEST_F(GameManagerSaveTest, NumbersOutOfRangeAreBroughtIntoRangeOnRestore)
{
    // The 7 can end at stage 1 only because that stage is open: the progress of 5.0 below is cut
    // to 1.0, which counts as a complete first stage.
    store.Put("StageIndex", 7);
    store.Put("Money", -5);
    store.Put("Stage_0_playerMaxCountLevel", 99);
    store.Put("Stage_0_playerMoveSpeedLevel", -3);
    store.Put("Stage_0_workerCount", 40);
    store.Put("Stage_0_stageDecoration", -2);
    store.Put("Stage_0_stageProgress", 5.0f);
    store.Put("Stage_0_guideProgressIndex", 99);
    store.Put("Stage_1_guideProgressIndex", -4);
    // These lists belong to stage 0, which is not the current stage in this test. The start only
    // has to get through them here; what they do to the nodes, pads and pile is checked in the
    // test of damaged counts.
    store.Put("Stage_0_nodeGrade", std::string("-7"));
    store.Put("Stage_0_moneyAreaMoneyCount", std::string("2000000000"));
    store.Put("Stage_0_doorAreaCostCount", std::string("Money_-10;Money_-1,Coffee_2"));
    store.Put("Stage_0_playerItemCount", std::string("Coffee_-4"));
    Start();

    EXPECT_EQ(Game().StageIndex(), 1);
    EXPECT_EQ(Game().Money(), 0);
    InstanceSaveData& record = Game().InstanceData()[0];
    // The upper bound differs from field to field: 99 becomes 5 here, while 40 workers become 0 in
    // this stage.
    EXPECT_EQ(record.playerMaxCountLevel, 5);
    EXPECT_EQ(record.playerMoveSpeedLevel, 0);
    EXPECT_EQ(record.workerCount, 0);
    EXPECT_EQ(record.stageDecoration, 0);
    EXPECT_EQ(record.stageProgress, 1.0f);
    // The guide of stage 0 has four entries, 0 to 3, so the largest index kept is 4, one past the
    // last. The -4 of the other stage rises to 0.
    EXPECT_EQ(record.guideProgressIndex, 4);
    EXPECT_EQ(Game().InstanceData()[1].guideProgressIndex, 0);
}

TEST_F(GameManagerSaveTest, AStoredStageOutOfRangeLeadsToTheFurthestOpenCafe)
{
    // The second cafe is neither opened by its key nor by a complete first cafe: the player does not have it.
    for (const int stored : {7, -1})
    {
        store.Put("StageIndex", stored);
        // The progress is put in again for each round, because a start's own progress check stores
        // the stage's built share over it.
        store.Put("Stage_0_stageProgress", 0.5f);
        Start();
        EXPECT_EQ(Game().StageIndex(), 0) << stored;
    }
    store.Put("StageIndex", 7);
    // The key alone opens the second cafe, whatever the progress of the first, so the same 7 now
    // leads to stage 1 instead of 0.
    store.Put("Stage_1", 1);
    Start();
    EXPECT_EQ(Game().StageIndex(), 1);
}

TEST_F(GameManagerSaveTest, DamagedCountsOfTheCurrentStageAreBounded)
{
    // Two entries for three nodes: -7 rises to -1, which is unbuilt, and 9 falls to the till's
    // highest grade, 1.
    store.Put("Stage_0_nodeGrade", std::string("-7;9"));
    store.Put("Stage_0_counterItemCount", std::string("999999"));
    store.Put("Stage_0_moneyAreaMoneyCount", std::string("2000000000"));
    // A semicolon parts the pads, a comma the goods of one pad, and an underscore a kind from its
    // count. The first pad is thus given -10 Money, the second -1 Money and 2 Coffee.
    store.Put("Stage_0_doorAreaCostCount", std::string("Money_-10;Money_-1,Coffee_2"));
    store.Put("Stage_0_playerItemCount", std::string("Coffee_-4,CoffeePackage_2"));
    Start();

    EXPECT_EQ(At<Node>("Stage0/Root/Spot").grade, -1);
    // The counter has two grades, and stocks up to its own capacity.
    EXPECT_EQ(At<Node>("Stage0/Root/TillSpot").grade, 1);
    EXPECT_EQ(At<Counter>("Stage0/Root/Till").GetCoffeeList().Count(), At<Counter>("Stage0/Root/Till").MaxItemValue());
    // Two thousand million still fits an int, so the count is kept whole; only the bill objects
    // are bounded by the room to show them.
    EXPECT_EQ(At<MoneyArea>("Stage0/Root/Pile").SavedMoneyCount(), 2000000000);
    EXPECT_EQ(At<MoneyArea>("Stage0/Root/Pile").Money().Count(), At<MoneyArea>("Stage0/Root/Pile").ShownRoom());
    // A negative price is left out: the first pad keeps its own, the second is given only what can be paid.
    EXPECT_EQ(At<DoorCreateArea>("Stage0/Root/DoorPad").curCost, (CostMap{{ItemType::Money, 50}}));
    EXPECT_EQ(At<DoorCreateArea>("Stage0/Root/DoorPad2").curCost, (CostMap{{ItemType::Coffee, 2}}));
    // Unlike a negative price, a negative carried count is not left out: Coffee stays in the map
    // as 0.
    EXPECT_EQ(Game().ItemCount(), (CostMap{{ItemType::Coffee, 0}, {ItemType::CoffeePackage, 2}}));
}

TEST_F(GameManagerSaveTest, APileOfTheLargestCountIsKeptWholeSavedAgainAndCollectedIntoTheWallet)
{
    constexpr int kMost = std::numeric_limits<int>::max();
    // The largest int makes any further addition overflow unless the sum is held at the limit,
    // which the payment of 30 below puts to the test.
    store.Put("Stage_0_moneyAreaMoneyCount", std::to_string(kMost));
    Start();
    MoneyArea& pile = At<MoneyArea>("Stage0/Root/Pile");
    EXPECT_EQ(pile.Money().Count(), pile.ShownRoom()) << "only what it shows are objects";
    EXPECT_EQ(pile.SavedMoneyCount(), kMost);

    // A payment onto the full pile is counted with the rest, and the count stays within what the save holds.
    pile.AddMoneyCount(30);
    // Gives the payment time to land, so that the counts are compared at rest.
    RunFor(2);
    EXPECT_EQ(pile.Money().Count(), pile.ShownRoom());
    EXPECT_EQ(pile.SavedMoneyCount(), kMost);
    QuitAndStart();
    EXPECT_EQ(Prefs::GetText("Stage_0_moneyAreaMoneyCount"), std::to_string(kMost));

    // Collecting takes the bills that do not show first, and the pile shows all it can until they are gone.
    MoneyArea& again = At<MoneyArea>("Stage0/Root/Pile");
    // The pile is looked up again because the restart has built a new scene. Its count is then set
    // to the shown room plus 1234, so taking 1234 uses up exactly the bills that do not show.
    const int shown = again.ShownRoom();
    again.SetMoneyCount(shown + 1234);
    for (int bill = 0; bill < 1234; ++bill)
        again.PickUpMoney();
    // A bill picked up reaches the wallet only when it lands, so the last ones need this time
    // before the money is compared.
    RunFor(1);
    EXPECT_EQ(Game().Money(), 1234) << "those in the air land in the wallet";
    EXPECT_EQ(again.SavedMoneyCount(), shown);
    EXPECT_EQ(again.Money().Count(), shown);
}

TEST_F(GameManagerSaveTest, TheAutosaveWritesAMinuteOfGameTimeAfterTheLastSave)
{
    Start();
    RunFor(10);
    // The saves at 10 and 50 seconds each start the minute anew, so the next autosave is due at
    // 110. At 108 the 777 must not be stored yet, at 111 it must be. Counted from the start or
    // from the first save, it would have come at 60 or 70 and been seen too early.
    Game().SaveInstanceData();
    RunFor(40);
    Game().SaveInstanceData();
    Game().SetMoney(777);
    RunFor(58);
    EXPECT_NE(Prefs::GetInt("Money"), 777);
    RunFor(3);
    EXPECT_EQ(Prefs::GetInt("Money"), 777);

    // Game time stands while the game is away, and so does the autosave.
    Game().SetMoney(888);
    world->SetFocus(false);
    // Two minutes would be enough for an autosave if game time ran, so the old 777 shows that it
    // stood.
    RunFor(120);
    EXPECT_EQ(Prefs::GetInt("Money"), 777);
}

TEST_F(GameManagerSaveTest, ASaveDuringAStageChangeWritesTheRecordAsItStood)
{
    Start();
    // This save fixes the record, with three unbuilt nodes, that the save during the change has to
    // write again.
    Game().SaveInstanceData();
    Game().SetStageChangeWait(true);
    At<Node>("Stage0/Root/Spot").SetGrade(2);
    Game().SetMoney(55);
    // The wallet is written with its present value even while the stage changes. The grade just
    // given to the first node is not, so the list still reads -1 throughout.
    Game().SaveInstanceData();
    EXPECT_EQ(Prefs::GetInt("Money"), 55);
    EXPECT_EQ(Prefs::GetText("Stage_0_nodeGrade"), "-1;-1;-1");
    Game().SetStageChangeWait(false);
}

TEST_F(GameManagerSaveTest, ThePoseIsReadWhateverTheNumbersAndLeftAloneWithoutThreeOfThem)
{
    // Three parts are needed for a value to be used. A position with two parts, or with a word
    // among its three, leaves the player at the start. An angle with one part leaves the start's
    // facing, but three parts with an x among them count as no turn, which faces (0, 0, 1). A turn
    // of 90 degrees about the upright axis faces (1, 0, 0).
    struct Case
    {
        std::string_view position;
        std::string_view angle;
        Vec3 placed;
        Vec3 facing;
    };
    // The start position is (1, 0, 1), turned about; an unreadable angle is no turn at all.
    const Case cases[] = {
        {"(12.5, 0.0, -3.2)", "(0.0, 90.0, 0.0)", {12.5f, 0, -3.2f}, {1, 0, 0}},
        {"12.5, 0.0", "(0.0)", {1, 0, 1}, {0, 0, -1}},
        {"(12.5, zero, -3.2)", "(0.0, x, 0.0)", {1, 0, 1}, {0, 0, 1}},
    };
    for (const Case& each : cases)
    {
        store.Put("Stage_0_playerLastPosition", std::string(each.position));
        store.Put("Stage_0_playerLastAngle", std::string(each.angle));
        Start();
        EXPECT_THAT(ThePlayer().Transform().Position(), IsNear(each.placed, 0.05f)) << each.position;
        // Comparing the direction instead of the angles makes it irrelevant which set of angles
        // describes the turn.
        EXPECT_THAT(ThePlayer().Transform().Forward(), IsNear(each.facing, 0.01f)) << each.angle;
    }
}

TEST_F(GameManagerSaveTest, TheNextStageOpensAtAFullStageAndIsOfferedFrom80Percent)
{
    struct Case
    {
        // The first and last rows differ in the lock alone: at 0.85 it is gone, at 0.5 it is still
        // shown over the offer. A full stage, or a stored 1, clears the lock, the offer and the
        // lock on the map together.
        float progress = 0;
        std::optional<int> stored;
        int written = 0;
        bool lockShown = false;
        bool adShown = false;
        bool worldLockShown = false;
    };
    const Case cases[] = {
        {0.85f, std::nullopt, 0, false, true, true},
        {1.0f, std::nullopt, 1, false, false, false},
        {0.5f, 1, 1, false, false, false},
        {0.5f, std::nullopt, 0, true, true, true},
    };
    for (const Case& each : cases)
    {
        // Without clearing, the 1 written for an opened stage would stay and open it in the
        // following rows too.
        store.Clear();
        Start();
        // The HUD's stage list is swapped for two plain entries shown at first, and the saved game is read again.
        UIManager& ui = *Singletons::uiManager;
        // Entry 1 of each list stands for the second stage. All entries begin active, so one found
        // hidden was hidden by the load below.
        for (auto* list : {&ui.stageListLocks, &ui.stageListEnterADButton, &ui.worldMapLock})
        {
            list->Clear();
            for (const std::string_view name : {"A", "B"})
            {
                list->Add(&Scene::Create(std::string(name)));
                list->Last()->SetActive(true);
            }
        }
        // The start's own progress check has stored the stage's built share by now.
        Prefs::SetFloat("Stage_0_stageProgress", each.progress);
        if (const std::optional<int> stored = each.stored; stored.has_value())
            Prefs::SetInt("Stage_1", stored.value());
        // Only this second read sees the progress and the key set above, as the one made by the
        // start came before them.
        Game().LoadInstanceData();

        // The default of -1 tells a key that was not written from one written as 0.
        EXPECT_EQ(Prefs::GetInt("Stage_1", -1), each.written) << each.progress;
        EXPECT_EQ(ui.stageListLocks[1]->IsActive(), each.lockShown) << each.progress;
        EXPECT_EQ(ui.stageListEnterADButton[1]->IsActive(), each.adShown) << each.progress;
        EXPECT_EQ(ui.worldMapLock[1]->IsActive(), each.worldLockShown) << each.progress;
        EXPECT_FALSE(ui.worldMapLock[0]->IsActive());
    }
}

TEST_F(GameManagerSaveTest, WithoutStageRecordsOnlyTheWalletIsSavedAndNothingIsRead)
{
    store.Put("Stage_0_playerLastPosition", std::string("(12.5, 0.0, -3.2)"));
    std::string scene(kScene);
    const std::string_view game = R"("_player": "/Player")";
    // The text to replace has to occur in the scene exactly as spelled here: if find() came back
    // empty-handed, replace() would throw std::out_of_range.
    scene.replace(scene.find(game), game.size(), R"("_player": "/Player", "instanceSave": false)");
    LoadScene(scene);
    Step();
    // The stored position is a readable one, so standing at (1, 0, 1) shows that it was not read.
    EXPECT_THAT(ThePlayer().Transform().Position(), IsNear(Vec3(1, 0, 1), 0.05f));

    Game().SetMoney(90);
    Game().SaveInstanceData();
    EXPECT_EQ(Prefs::GetInt("Money"), 90);
    EXPECT_FALSE(Prefs::HasKey("Stage_0_nodeGrade"));
}
