/*
 * Checks that a move on a canvas keeps its target when the screen changes size, and which tweens
 * count as the object's own.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_tweens.h"
#include "engine/device/screen.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

using CanvasTweensTest = WorldTest;

TEST_F(CanvasTweensTest, ACurtainKeepsToItsAnchorThroughAResizeAndCountsAsItsObjectsTween)
{
    LoadScene(R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [{"name": "Curtain", "components": {
        "CanvasRect": {"anchors": [1, 0], "position": [550, 10]}, "CanvasGroup": {}}}]}])");
    auto& curtain = At<CanvasRect>("Ui/Curtain");
    auto& group = At<CanvasGroup>("Ui/Curtain");
    Tweens::MoveAnchored(curtain, Axis::X, 0, 0.5f);
    Tweens::Fade(group, 0, 1);
    EXPECT_TRUE(Tweens::IsTweening(curtain.Owner()));

    RunFor(0.25f);
    Screen::Instance().Resize({2000, 1280});
    RunFor(0.25f);
    // Anchored at the right edge, x = 0 means 2000 on the new screen.
    EXPECT_THAT(curtain.Transform().Position(), IsNear(Vec3(2000, 10, 0), 0.01f));
    // The fade still has half a second to run, but it acts on the group and does not count for the
    // object.
    EXPECT_FALSE(Tweens::IsTweening(curtain.Owner()));
    EXPECT_NEAR(group.Alpha(), 0.25, 1e-4);
}

} // namespace
