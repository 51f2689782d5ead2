/*
 * Moves two colliders in and out of a door and reads the animator's flags and the door's count of
 * those inside. Front approaches from negative z and Back from positive z. Both start 20 units
 * off, and two steps after each move let the door notice it.
 */
#include "engine/animation/animator.h"
#include "game/game_components.h"
#include "game/stations/door.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class DoorTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(R"([
            {"name": "Door", "template": "stations/door"},
            {"name": "Front", "position": [0, 0, -20], "components": {"CapsuleCollider": {}}},
            {"name": "Back", "position": [0, 0, 20], "components": {"CapsuleCollider": {}}}])");
        door = At<Door>("Door");
        animator = At<Animator>("Door");
    }

    static void Walk(std::string_view who, Vec3 position) { Scene::Find(who)->SetPosition(position); }

    Ref<Door> door;
    Ref<Animator> animator;
};

TEST_F(DoorTest, ItSwingsAwayFromTheSideAWalkerComesFromAndShutsBehindTheLast)
{
    Walk("Front", {0, 0, -0.5f});
    Step(2);
    EXPECT_TRUE(animator->GetBool("Open"));
    EXPECT_FALSE(animator->GetBool("OutOpen"));

    // A second walker from the far side raises OutOpen while the first is still inside, so the
    // count reaches 2.
    Walk("Back", {0, 0, 0.5f});
    Step(2);
    EXPECT_TRUE(animator->GetBool("OutOpen"));
    EXPECT_EQ(door->TriggerEnterCount(), 2);

    // The count goes from 2 to 1 here, which keeps the door open, and both flags fall when it
    // reaches 0.
    Walk("Front", {0, 0, -20});
    Step(2);
    EXPECT_TRUE(animator->GetBool("Open")) << "it stays open while someone is inside";
    Walk("Back", {0, 0, 20});
    Step(2);
    EXPECT_FALSE(animator->GetBool("Open"));
    EXPECT_FALSE(animator->GetBool("OutOpen"));
    EXPECT_EQ(door->TriggerEnterCount(), 0);
}

} // namespace
