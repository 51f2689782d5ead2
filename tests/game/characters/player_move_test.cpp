/*
 * Steers the player with a simulated finger on a full-screen stick, and checks how far it walks,
 * when it runs and how the two items it carries lean and settle. LoadControls has to come first,
 * since it sets `player`; Push then leaves the finger down until Lift, so the walk goes on through
 * RunFor. Loading and a busy camera are flags that the tests flip while the scene runs.
 */
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "game/characters/player.h"
#include "game/characters/player_move.h"
#include "game/core/follow_camera.h"
#include "game/stations/item.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

// The ring comes up under the finger, so an offset from here divided by the ring's radius of 100
// is the stick's direction: {0, 50} gives (0, 0.5).
constexpr Vec2 kThumb{360, 300};

/// A camera looking along +x, and a stick over the whole screen.
constexpr std::string_view kControls = R"(,
    {"name": "Camera", "position": [-20, 20, 0], "rotation": [40, 90, 0], "components": {"Camera": {}, "FollowCamera": {}}},
    {"name": "Ui", "components": {"Canvas": {}}, "children": [
        {"name": "Stick", "components": {"CanvasRect": {"anchors": [0, 0, 1, 1]}, "CanvasImage": {"color": "#0000"},
         "Joystick": {"background": "Ring", "handle": "Ring/Knob"}},
         "children": [{"name": "Ring", "components": {"CanvasRect": {"size": 200}, "CanvasImage": {}},
                       "children": [{"name": "Knob", "components": {"CanvasRect": {"size": 80}, "CanvasImage": {}}}]}]}]},
    {"name": "Cup", "components": {"Item": {"itemSizeY": 0.3}}},
    {"name": "Lid", "components": {"Item": {"itemSizeY": 0.3}}})";

class PlayerMoveTest : public CafeTest
{
protected:
    void LoadControls()
    {
        LoadCafe("", "", kControls);
        player = &game->Player();
        // Two items are the least that can show the sway, as the bottom one stays upright.
        for (const char* name : {"Cup", "Lid"})
            player->GetItem(At<Item>(name), 0);
        Step();
    }

    void Push(Vec2 offset)
    {
        Input::Instance().Press(0, kThumb);
        // The press gets a step of its own, so the ring is centred on the thumb before the drag is
        // measured from it.
        Step();
        Input::Instance().Move(0, kThumb + offset);
        Step();
    }

    void Lift()
    {
        Input::Instance().Release(0, kThumb);
        Step();
    }

    bool IsRunning() const { return player->ThisAnimator().GetBool("Run"); }
    Vec3 Position() const { return player->Transform().Position(); }

    Player* player = nullptr;
};

TEST_F(PlayerMoveTest, UpOnTheStickWalksAwayFromTheCameraAndTheStackSways)
{
    LoadControls();
    Push({0, 100});
    RunFor(1);
    EXPECT_TRUE(IsRunning());
    EXPECT_GT(Position().x, 2) << "the camera looks along +x";
    EXPECT_NEAR(Position().z, 0, 0.2f);
    EXPECT_TRUE(player->isStackItemsMove);
    EXPECT_EQ(player->GetItems()[1]->Owner().Parent().Get(), &player->GetItems()[0]->Owner())
        << "the stack hangs as a chain";
    // Each item leans 2 degrees a unit of stick on the one below it; the bottom one stands upright.
    EXPECT_NEAR(player->GetItems()[1]->Transform().LocalEuler().x, -2, 0.1f);
    EXPECT_THAT(player->GetItems()[0]->Transform().LocalEuler(), IsNear(kZero));

    // Half way out walks at half the speed.
    const Vec3 before = Position();
    Input::Instance().Move(0, kThumb + Vec2(0, 50));
    RunFor(1);
    // With a speed of 4 from player.json, half a push for one second covers about 2 m.
    EXPECT_NEAR(Position().x - before.x, player->MoveSpeed() * 0.5f, 0.1f);

    EXPECT_NEAR(player->GetItems()[1]->Transform().LocalEuler().x, -1, 0.1f);
    Lift();
    EXPECT_FALSE(IsRunning());
    // The wobble swings forward from the lean it had, not from upright.
    EXPECT_LT(player->GetItems()[1]->Transform().LocalEuler().x, 0);
    RunFor(0.3f);
    EXPECT_THAT(player->GetItems()[1]->Transform().LocalEuler(), IsNear(kZero));
    EXPECT_FALSE(player->isStackItemsMove) << "the wobble has settled";
    // Once settled, the upper item leaves the chain for the item parent, at 0.3 m, the height of
    // the item below it.
    EXPECT_EQ(player->GetItems()[1]->Owner().Parent().Get(), &player->ItemParent());
    EXPECT_THAT(player->GetItems()[1]->Owner().LocalPosition(), IsNear(Vec3(0, 0.3f, 0)));
}

TEST_F(PlayerMoveTest, ThePlayerStandsWhileLoadingOrWhileTheCameraIsBusy)
{
    LoadControls();
    game->isLoading = true;
    Push({100, 0});
    RunFor(0.5f);
    EXPECT_THAT(Position(), IsNear(kZero));
    EXPECT_FALSE(IsRunning());
    // Lifting here makes the walk below start from a fresh press.
    Lift();

    game->isLoading = false;
    Push({100, 0});
    RunFor(0.5f);
    EXPECT_TRUE(IsRunning());
    Singletons::followCamera->following = false;
    // Taken before the step that sees the flag, so that step too must leave the player within 1
    // cm. The finger is still down, which leaves the flag as the only reason to stop.
    const Vec3 stopped = Position();
    Step();
    EXPECT_FALSE(IsRunning()) << "a scripted camera move is a stop";
    RunFor(0.5f);
    EXPECT_THAT(Position(), IsNear(stopped, 0.01f));
}

} // namespace
