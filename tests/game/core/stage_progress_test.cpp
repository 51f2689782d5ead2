/*
 * Builds a small cafe as scene text and checks how standing doors become a stored share, a gauge
 * text, an offer or opening of the next stage, and finished build steps; decorations are checked
 * on the same cafe. Tests load it through LoadDoors, change which doors are active, then call the
 * check themselves or let frames run. Results are read back from scene objects and from Prefs,
 * whose keys carry the stage number.
 */
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/scene/scene.h"
#include "game/areas/door_create_area.h"
#include "game/core/follow_camera.h"
#include "game/core/stage.h"
#include "game/interface/ui_manager.h"
#include "tests/game/support/game_test.h"

#include <fmt/format.h>

using namespace Engine;

namespace
{

/// A cafe of ten doors to build, some of them standing, and the parts of the interface that show the progress.
class StageProgressTest : public GameTest
{
protected:
    // Doors numbered below `built` start standing, so 4 leaves Door0 to Door3 active. `steps` is
    // raw JSON for further stage fields, without a leading comma. `extraObjects` is pasted into
    // the scene text here, so a test has to fill it before this call.
    void LoadDoors(int built, int stageCount = 2, std::string steps = "")
    {
        std::string doors;
        std::string spots;
        for (int i = 0; i < kDoors; ++i)
        {
            doors += fmt::format(R"({}{{"name": "Spot{}", "components": {{"DoorCreateArea": {{}}}}}},
                                   {{"name": "Door{}", "active": {}}})",
                                 i == 0 ? "" : ",", i, i, i < built ? "true" : "false");
            spots += fmt::format("{}\"Root/Spot{}\"", i == 0 ? "" : ", ", i);
        }
        // The comma goes in only when there are extra fields; a trailing one would break the JSON.
        LoadCafe({.stageFields = fmt::format(R"("doorCreateAreas": [{}]{}{})", spots, steps.empty() ? "" : ", ", steps),
                  .stageObjects = doors + extraObjects,
                  .managers = R"({"name": "HUD", "components": {"UIManager": {}}, "children": [
                      {"name": "MapButton", "active": false}, {"name": "MapPin", "active": false},
                      {"name": "Gauge", "components": {"CanvasRect": {}, "Label": {}}}]})",
                  .stageCount = stageCount});
        auto& root = *Scene::Find("Stage0/Root");
        // The scene text leaves each DoorCreateArea empty, so its door is linked by number here,
        // before a test asks for the progress.
        for (int i = 0; i < kDoors; ++i)
            root.Find(fmt::format("Spot{}", i))->Get<DoorCreateArea>()->door = root.Find(fmt::format("Door{}", i));
        UIManager& ui = *Singletons::uiManager;
        ui.worldMapButton = Scene::Find("HUD/MapButton");
        ui.worldMapButtonNewPin = Scene::Find("HUD/MapPin");
        ui.stageProgressGaugeTexts = {Scene::Find("HUD/Gauge")->Get<Label>()};
    }

    static void Build(int door) { Scene::Find(fmt::format("Stage0/Root/Door{}", door))->SetActive(true); }

    static bool IsShown(std::string_view path) { return Scene::Find(path)->IsActive(); }

    static constexpr int kDoors = 10;
    std::string extraObjects;
};

TEST_F(StageProgressTest, MeasuresTheShareBuiltAndShowsItAsAPercentage)
{
    LoadDoors(4);
    Game().StageProgressCheck(kZero, false);
    EXPECT_FLOAT_EQ(Game().StageProgress(), 0.4f);
    EXPECT_EQ(Scene::Find("HUD/Gauge")->Get<Label>()->Text(), "40 / 100");
    EXPECT_FLOAT_EQ(Prefs::GetFloat("Stage_0_stageProgress"), 0.4f);
    // No key at all means the next stage has not been offered; a stored 0 would already mean that
    // it has.
    EXPECT_FALSE(Prefs::HasKey("Stage_1"));
    EXPECT_FALSE(IsShown("HUD/MapButton"));
}

TEST_F(StageProgressTest, OffersTheNextStageFromEightyPercentAndOpensItAtAHundred)
{
    // Seven of ten is 0.7, just short of the offer; the eighth door, Door7, brings it to exactly
    // 0.8.
    LoadDoors(7);
    Game().StageProgressCheck(kZero, false);
    Build(7);
    Game().StageProgressCheck(kZero, false);
    // The default of -1 tells a stored 0 from a missing key.
    EXPECT_EQ(Prefs::GetInt("Stage_1", -1), 0) << "offered";
    EXPECT_TRUE(IsShown("HUD/MapButton"));
    EXPECT_TRUE(IsShown("HUD/MapPin"));

    Build(8);
    Build(9);
    Game().StageProgressCheck(kZero, false);
    EXPECT_EQ(Prefs::GetInt("Stage_1"), 1) << "open";

    // Once open, it stays open.
    Scene::Find("Stage0/Root/Door9")->SetActive(false);
    // Nine doors measure 0.9, which is back in the range of an offer, yet the stored 1 must not
    // fall to 0.
    Game().StageProgressCheck(kZero, false);
    EXPECT_EQ(Prefs::GetInt("Stage_1"), 1);
}

TEST_F(StageProgressTest, WritesNoStageAfterTheLast)
{
    LoadDoors(10, 1);
    Game().StageProgressCheck(kZero, false);
    EXPECT_FLOAT_EQ(Game().StageProgress(), 1);
    EXPECT_FALSE(Prefs::HasKey("Stage_1"));
}

TEST_F(StageProgressTest, ShowsTheWorldMapButtonFromEightyPercentOfTheFirstStage)
{
    for (const auto& [progress, shown] : {std::pair{0.79f, false}, {0.8f, true}})
    {
        // Loading anew each round starts with the button hidden. No door stands, so only the share
        // written into the instance data can bring it up.
        LoadDoors(0);
        Game().InstanceData()[0].stageProgress = progress;
        Game().ActiveStageListButton();
        EXPECT_EQ(IsShown("HUD/MapButton"), shown) << progress;
    }
    LoadDoors(0);
    Game().SetStageIndex(1);
    Game().ActiveStageListButton();
    EXPECT_TRUE(IsShown("HUD/MapButton")) << "on any later stage";
}

TEST_F(StageProgressTest, CompletesABuildStepOnceAllItsObjectsStandAndShowsWhatItOpens)
{
    // The text follows straight after the last door in the object list, hence the leading comma.
    extraObjects = R"(, {"name": "NextSpot", "active": false}, {"name": "Signpost"})";
    LoadDoors(0, 1, R"("stageProgresses": [
        {"checkObjects": ["Root/Door0", "Root/Door1"], "createObjects": ["Root/NextSpot"],
         "disableObjects": ["Root/Signpost"]},
        {"checkObjects": ["Root/Door5"], "createObjects": []}])");
    // Nothing calls a check here: the build steps are noticed by themselves as frames run.
    RunFor(1);
    EXPECT_EQ(Game().ProgressIndex(), 0);

    Build(0);
    RunFor(1);
    EXPECT_EQ(Game().ProgressIndex(), 0) << "one of its two doors is still missing";

    Build(1);
    // Long enough for the step to be noticed, short enough to catch the camera while it is still
    // away.
    RunFor(0.25f);
    EXPECT_EQ(Game().ProgressIndex(), 1);
    EXPECT_TRUE(IsShown("Stage0/Root/NextSpot"));
    EXPECT_FALSE(IsShown("Stage0/Root/Signpost"));
    EXPECT_FALSE(Singletons::followCamera->following) << "the camera goes to look at what opened";
    RunFor(1.5f);
    EXPECT_TRUE(Singletons::followCamera->following);

    // A later step that completes first leaves the skipped one behind for good.
    Build(5);
    RunFor(0.25f);
    EXPECT_EQ(Game().ProgressIndex(), 2);
}

TEST_F(StageProgressTest, SwitchesDecorationsOnlyToOnesThatExist)
{
    extraObjects = R"(, {"name": "Plain"}, {"name": "Holiday", "active": false})";
    LoadDoors(0, 1, R"("stageDecorations": ["Root/Plain", "Root/Holiday"])");
    int raised = 0;
    Game().StageDecorationChange.Subscribe(Game(), [&] { ++raised; });

    Game().DecorationChange(1);
    EXPECT_FALSE(IsShown("Stage0/Root/Plain"));
    EXPECT_TRUE(IsShown("Stage0/Root/Holiday"));
    EXPECT_EQ(Game().StageDecoration(), 1);
    EXPECT_EQ(Prefs::GetInt("Stage_0_stageDecoration"), 1);
    EXPECT_EQ(raised, 1);

    // Two decorations have the indices 0 and 1, so 2 names none.
    Game().DecorationChange(2);
    EXPECT_TRUE(IsShown("Stage0/Root/Holiday")) << "no third decoration: the objects stay as they are";
    EXPECT_EQ(Prefs::GetInt("Stage_0_stageDecoration"), 2) << "but the index is still stored";

    // The index left behind is 2, which has no object, and still Holiday, shown by index 1, has to
    // go.
    Game().DecorationChange(0);
    EXPECT_TRUE(IsShown("Stage0/Root/Plain"));
    EXPECT_FALSE(IsShown("Stage0/Root/Holiday"));
}

} // namespace
