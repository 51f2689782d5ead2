/*
 * Checks where the HUD bar ends after PlayStartEffect: at the progress Game() holds, not at the
 * value passed in, and unmoved when no stars are given.
 */
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "game/interface/stage_progress_ui.h"
#include "game/interface/ui_manager.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;

namespace
{

class StarsTest : public PadTest
{
protected:
    float Bar() { return At<Slider>("Interface/Hud/Progress/Bar").Value(); }
    std::string Text() { return At<Label>("Interface/Hud/Progress/Text").Text(); }
};

} // namespace

TEST_F(StarsTest, TheBarEndsAtTheProgressJustCountedAndAFinishedCafeReadsMax)
{
    LoadPads(R"({"name": "Spot", "position": [2, 0, 2]})");
    UIManager& ui = *UIManager::Instance();

    // The progress is stored before the effect starts; 0.98 here and 0.31 below are only passed to
    // the effect and must not be where the bar stops.
    Game().SetStageProgress(1);
    ui.PlayStartEffect(0.98f, 2, {2, 0, 2});
    RunFor(3);
    EXPECT_FLOAT_EQ(Bar(), 1);
    EXPECT_EQ(Text().find(" / 100"), std::string::npos) << Text();

    Game().SetStageProgress(0.4f);
    ui.PlayStartEffect(0.31f, 9, {2, 0, 2});
    RunFor(3);
    EXPECT_FLOAT_EQ(Bar(), 0.4f);
    EXPECT_EQ(Text(), "40 / 100");
}

TEST_F(StarsTest, NoStarsMoveNothing)
{
    LoadPads(R"({"name": "Spot", "position": [2, 0, 2]})");
    At<StageProgressUI>("Interface/Hud/Progress").SetProgress(0.2f, false, 0);
    UIManager::Instance()->PlayStartEffect(0.2f, 0, {2, 0, 2});
    RunFor(3);
    EXPECT_FLOAT_EQ(Bar(), 0.2f);
}
