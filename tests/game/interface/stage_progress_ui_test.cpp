/*
 * Tests the progress bar of the HUD template through what a player sees: its text, slider, opacity
 * and icons. SetProgress either sets the value at once or, with its second argument true, counts
 * up to it after a delay given in seconds. ShowProgress fades the bar in and holds it, and
 * SetStage picks the two icons.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/controls/slider.h"
#include "engine/canvas/label.h"
#include "game/game_components.h"
#include "game/interface/stage_progress_ui.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

/// The shipped HUD on its own.
class StageProgressUITest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(R"([{"name": "Interface", "template": "interface/hud"}])");
        Step();
    }

    StageProgressUI& Bar() { return At<StageProgressUI>("Interface/Hud/Progress"); }
    std::string Text() { return At<Label>("Interface/Hud/Progress/Text").Text(); }
    float Alpha() { return At<CanvasGroup>("Interface/Hud/Progress").Alpha(); }
    float Value() { return At<Slider>("Interface/Hud/Progress/Bar").Value(); }
};

} // namespace

TEST_F(StageProgressUITest, WritesThePercentRoundedUpAndMaxAtTheTop)
{
    EXPECT_EQ(Alpha(), 0) << "hidden until progress changes";

    // 0.001 is 0.1 percent and already reads 1, while an exact 0 must stay 0.
    const std::pair<float, const char*> cases[] = {{0.5f, "50 / 100"}, {0.001f, "1 / 100"}, {0, "0 / 100"}};
    for (const auto& [value, shown] : cases)
    {
        Bar().SetProgress(value, false, 0);
        EXPECT_EQ(Text(), shown) << value;
        EXPECT_EQ(Value(), value);
    }
    // 99.1 rounds up to a full hundred.
    Bar().SetProgress(0.991f, false, 0);
    EXPECT_NE(Text(), "100 / 100");
    EXPECT_EQ(Text().find(" / 100"), std::string::npos);
}

TEST_F(StageProgressUITest, ATweenCountsUpShowsItselfAndEndsAtMax)
{
    Bar().SetProgress(0, false, 0);
    Bar().SetProgress(1, true, 0.2f);
    // The wait is 0.2 + 0.25 = 0.45 seconds, so nothing has moved at 0.4; at 0.75 the count is
    // under way and by 1.05 it is done.
    RunFor(0.4f);
    EXPECT_EQ(Value(), 0) << "the bar waits out its delay and a quarter second";
    RunFor(0.35f);
    EXPECT_GT(Value(), 0);
    EXPECT_LT(Value(), 1);
    EXPECT_NE(Text().find(" / 100"), std::string::npos);
    EXPECT_GT(Alpha(), 0);

    RunFor(0.3f);
    EXPECT_EQ(Value(), 1);
    EXPECT_EQ(Text().find(" / 100"), std::string::npos) << "a full bar reads Max";
}

TEST_F(StageProgressUITest, StaysTenSecondsAndShowingAgainOnlyExtendsTheStay)
{
    Bar().ShowProgress();
    RunFor(0.6f);
    EXPECT_EQ(Alpha(), 1);
    RunFor(9);
    Bar().ShowProgress();
    RunFor(0.1f);
    EXPECT_EQ(Alpha(), 1) << "no second fade-in";
    // This ends 9.9 seconds after the second call but 19.5 after the first, so the bar is still up
    // only because the second call restarted the stay.
    RunFor(9.8f);
    EXPECT_EQ(Alpha(), 1);
    RunFor(0.7f);
    EXPECT_EQ(Alpha(), 0);
}

TEST_F(StageProgressUITest, TheLastStagePointsAtWhatIsComing)
{
    const auto nextIcon = [] { return At<CanvasImage>("Interface/Hud/Progress/To/Icon").Sprite(); };
    Bar().SetStage(0);
    const auto second = nextIcon();
    Bar().SetStage(3);
    EXPECT_NE(nextIcon(), second);
    Bar().SetStage(2);
    const auto fourth = nextIcon();
    Bar().SetStage(3);
    EXPECT_NE(nextIcon(), fourth);
    // What stage 2 showed as next is stage 3's own icon, so it now stands on the From side.
    EXPECT_EQ(At<CanvasImage>("Interface/Hud/Progress/From/Icon").Sprite(), fourth);
}
