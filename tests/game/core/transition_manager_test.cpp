/*
 * Loads a curtain of two halves with their icons and checks that closing brings them to the
 * middle, that opening takes them back out and hides them, and that a request made during a move
 * is dropped. Positions are read after RunFor has carried the half-second move past its end.
 */
#include "engine/canvas/canvas_rect.h"
#include "engine/scene/scene.h"
#include "game/core/singletons.h"
#include "game/core/transition_manager.h"
#include "game/game_components.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class TransitionManagerTest : public WorldTest
{
protected:
    // The scene text names TransitionManager, so the game's component types must be known before
    // it loads.
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        // The halves start hidden at 550 to either side, which is also where opening has to return
        // them. LeftIcon is given a width of 80 because its closed position depends on it: 80 / 2
        // = 40.
        LoadScene(R"([{"name": "Curtain", "components": {"Canvas": {}, "TransitionManager": {
            "leftTransfom": "Left", "rightTransfom": "Right", "leftIconTransfom": "LeftIcon",
            "rightIconTransfom": "RightIcon", "rightDecoTransfom": "Deco"}}, "children": [
            {"name": "Left", "active": false, "components": {"CanvasRect": {"position": [-550, 0]}}},
            {"name": "Right", "active": false, "components": {"CanvasRect": {"position": [550, 0]}}},
            {"name": "LeftIcon", "active": false, "components": {"CanvasRect": {"position": [-550, 0], "size": [80, 80]}}},
            {"name": "RightIcon", "active": false, "components": {"CanvasRect": {"position": [550, 0]}}},
            {"name": "Deco", "components": {"CanvasRect": {}}}]}])");
    }

    static TransitionManager& Curtain() { return *Singletons::transitionManager; }
    static CanvasRect& Rect(std::string_view name) { return *Scene::Find("Curtain")->Find(name)->Get<CanvasRect>(); }
};

TEST_F(TransitionManagerTest, ClosesOverTheScreenAndOpensAgain)
{
    Curtain().TransitionClose(0.5f);
    RunFor(1);
    EXPECT_TRUE(Rect("Left").Owner().IsActive());
    EXPECT_NEAR(Rect("Left").AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(Rect("Right").AnchoredPosition().x, 0, 1e-3f);
    EXPECT_NEAR(Rect("LeftIcon").AnchoredPosition().x, 40, 1e-3f) << "half the icon's width past the middle";

    Curtain().TransitionOpen(0.5f);
    RunFor(1);
    EXPECT_NEAR(Rect("Left").AnchoredPosition().x, -550, 1e-3f);
    EXPECT_NEAR(Rect("Right").AnchoredPosition().x, 550, 1e-3f);
    EXPECT_FALSE(Rect("Left").Owner().IsActive());
    EXPECT_FALSE(Rect("RightIcon").Owner().IsActive());
}

TEST_F(TransitionManagerTest, IgnoresARequestWhileTheCurtainStillMoves)
{
    Curtain().TransitionClose(0.5f);
    // At 0.2 of 0.5 seconds the close is still under way. Had the open been queued instead, the
    // second that follows would fit the remaining 0.3 and its own 0.5, and Left would end at -550.
    RunFor(0.2f);
    Curtain().TransitionOpen(0.5f);
    RunFor(1);
    EXPECT_NEAR(Rect("Left").AnchoredPosition().x, 0, 1e-3f) << "the open that came too early was dropped";
    EXPECT_TRUE(Rect("Left").Owner().IsActive());
}

} // namespace
