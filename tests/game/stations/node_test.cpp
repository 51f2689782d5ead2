/*
 * Puts a counter's node through its grades and checks what stands on the floor afterwards: the
 * build pad, the upgrade pad, the counter and one of its models. The fixture writes the grade
 * record first, then loads a stage whose node names that record. Tests go through `Apply`, since
 * the upgrade pad depends on progress and guide as well as on the grade, and then read the node,
 * its counter and the active flags of the scene.
 */
#include "engine/animation/animator.h"
#include "game/areas/create_area.h"
#include "game/areas/upgrade_area.h"
#include "game/interface/guide_manager.h"
#include "game/stations/counter.h"
#include "game/stations/node.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

class NodeTest : public StationTest
{
protected:
    /// A counter's node of three grades whose pad shows past progress step 2 and from guide step 13 on.
    void SetUp() override
    {
        StationTest::SetUp();
        // Three costs make 2 the last grade, while there are only two models and two worker
        // timers. The different lengths let the tests tell the end of the record from the end of
        // the models.
        assets.Write("design/test_counter.json", R"({
            "cost": [{"cost": [{"itemType": "Money", "itemCount": 10}]}, {"cost": [{"itemType": "Money", "itemCount": 20}]},
                     {"cost": [{"itemType": "Money", "itemCount": 30}]}],
            "_upgradeSprite": [{}, {}, {}],
            "_workerSellTimer": [0.9, 0.8]})");
        LoadStation(R"(
            {"name": "Node", "components": {"CounterNode": {"createObject": "Counter", "createArea": "Build",
              "upgradeArea": "Upgrade", "counter": "Counter", "counterData": "test_counter",
              "gradeObjects": ["Counter/Grade0", "Counter/Grade1"],
              "upgradeAreaActiveProgressIndex": 2, "upgradeAreaActiveGuideIndex": 13}},
             "children": [
               {"name": "Counter", "template": "stations/counter", "active": false,
                "components": {"Counter": {"moneyArea": "Pile"}},
                "children": [{"name": "Pile", "template": "stations/money_pile", "position": [0, 0, 5]}]},
               {"name": "Build", "components": {"CreateArea": {}}},
               {"name": "Upgrade", "components": {"UpgradeArea": {}}}]})");
        node = At<CounterNode>("Stage/Node");
    }

    // The path has to exist, hidden or not, because the result of the search is used unchecked.
    static bool Shown(std::string_view path) { return Scene::Find(path)->IsActive(); }

    /// Sets both gates of the upgrade pad, then applies `grade`.
    void Apply(int grade, int progress = 3, int guide = 13)
    {
        // The gates come before the grade, so that they already hold when `SetGrade` runs. The
        // defaults open both: 3 is above the pad's 2, and 13 just reaches its 13.
        Game().SetProgressIndex(progress);
        GuideManager::Instance()->SetGuideIndex(guide);
        node->SetGrade(grade);
    }

    Ref<CounterNode> node;
};

TEST_F(NodeTest, AnActivatedNodeIsUnbuiltUntilAGradeIsApplied)
{
    EXPECT_EQ(node->grade, -1);
    EXPECT_TRUE(Shown("Stage/Node/Build"));
    EXPECT_FALSE(Shown("Stage/Node/Upgrade"));
    EXPECT_FALSE(Shown("Stage/Node/Counter"));

    Apply(-1);
    EXPECT_EQ(node->grade, -1);
    EXPECT_FALSE(node->isCreated);
    EXPECT_TRUE(Shown("Stage/Node/Build")) << "a negative grade only stores itself";
    EXPECT_FALSE(Shown("Stage/Node/Counter"));
}

TEST_F(NodeTest, AGradeShowsTheStationItsModelAndItsLevel)
{
    Apply(0);
    EXPECT_TRUE(node->isCreated);
    EXPECT_FALSE(Shown("Stage/Node/Build"));
    EXPECT_TRUE(Shown("Stage/Node/Counter"));
    EXPECT_TRUE(Shown("Stage/Node/Counter/Grade0"));
    EXPECT_FALSE(Shown("Stage/Node/Counter/Grade1"));
    Counter& counter = *node->counter;
    EXPECT_EQ(counter.Level(), 0);
    EXPECT_FALSE(counter.workerObject->IsActive()) << "no clerk at the first grade";
    EXPECT_EQ(counter.WorkerSellTimer().Count(), 2) << "the node hands its record's timers to the counter";

    // Grade 2 has no model of its own, as the models end at index 1, so `Grade1` stands in for it.
    Apply(2);
    EXPECT_EQ(counter.Level(), 2);
    EXPECT_TRUE(Shown("Stage/Node/Counter/Grade1")) << "a grade beyond the models shows the last";
    EXPECT_FALSE(Shown("Stage/Node/Counter/Grade0"));
    EXPECT_TRUE(counter.workerObject->IsActive()) << "the clerk works from the second grade on";
    EXPECT_TRUE(counter.sellBoardAnimator->GetBool("On"));
}

TEST_F(NodeTest, TheUpgradePadShowsOnlyWhenANextGradeExistsAndBothGatesAreOpen)
{
    struct Case
    {
        int grade;
        int progress;
        int guide;
        bool shown;
    };
    const Case cases[] = {
        {0, 3, 13, true},  {2, 3, 13, false}, // the last grade
        {0, 2, 13, false},                    // the progress step must be above the pad's
        {0, 3, 12, false},                    // the guide has not reached the pad's step
        {1, 3, 20, true},
    };
    // One node runs through all the cases, so the pad has to close and open again: the last case
    // shows it after three that hide it.
    for (const Case& each : cases)
    {
        Apply(each.grade, each.progress, each.guide);
        EXPECT_EQ(Shown("Stage/Node/Upgrade"), each.shown)
            << "grade " << each.grade << ", progress " << each.progress << ", guide " << each.guide;
    }
}

TEST_F(NodeTest, AGradeBeyondTheRecordStopsAtItsLast)
{
    // The record has grades 0 to 2, so 7 becomes 2. Both gates are open here, which leaves the
    // missing next grade as the reason for the hidden pad.
    Apply(7);
    EXPECT_EQ(node->grade, 2);
    EXPECT_EQ(node->counter->Level(), 2);
    EXPECT_FALSE(Shown("Stage/Node/Upgrade"));
}

TEST_F(NodeTest, ReactivatingABuiltNodeForgetsItsGrade)
{
    Apply(1);
    node->Owner().SetActive(false);
    node->Owner().SetActive(true);
    // After a reactivation the grade has to be applied again: the node is back at -1, and its
    // counter at level 0 rather than the 1 applied before.
    EXPECT_EQ(node->grade, -1);
    EXPECT_TRUE(Shown("Stage/Node/Build"));
    EXPECT_EQ(node->counter->Level(), 0);
}

} // namespace
