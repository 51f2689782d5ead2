/*
 * Checks how the camera follows the player, looks away at a target and returns, using a small cafe
 * with two marker objects ten units from the origin. Each test moves the player or starts a look
 * through the game manager, lets time run, then compares the camera's position with the followed
 * point plus its offset. The following flag tells whether a look is still under way.
 */
#include "engine/scene/scene.h"
#include "game/characters/player.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "tests/game/support/game_test.h"

using namespace Engine;

namespace
{

class FollowCameraTest : public GameTest
{
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        LoadCafe(
            {.stageObjects = R"({"name": "Spot", "position": [10, 0, 0]}, {"name": "Other", "position": [0, 0, 10]})"});
        RunFor(0.1f);
    }

    static FollowCamera& Camera() { return *Singletons::followCamera; }
    static Vec3 CameraAt() { return Camera().Transform().Position(); }
    static Ref<Object> Spot(std::string_view name) { return Scene::Find("Stage0/Root")->Find(name); }
};

TEST_F(FollowCameraTest, HangsRigidlyAtItsOffsetFromThePlayer)
{
    Game().Player().Transform().SetPosition({3, 0, 4});
    Step();
    EXPECT_THAT(CameraAt(), IsNear(Vec3(3, 0, 4) + Camera().Offset()));

    Camera().IsFollowingMode = false;
    Game().Player().Transform().SetPosition({5, 0, 5});
    Step();
    EXPECT_THAT(CameraAt(), IsNear(Vec3(3, 0, 4) + Camera().Offset())) << "out of following mode it stays";
}

TEST_F(FollowCameraTest, LooksAtATargetForAMomentAndComesBack)
{
    // Read before the look starts; the player stays put, so the camera must return to this same
    // point.
    const Vec3 home = CameraAt();
    Game().StartCameraMove(Spot("Spot"));
    RunFor(0.6f);
    EXPECT_THAT(CameraAt(), IsNear(Vec3(10, 0, 0) + Camera().Offset()));
    EXPECT_FALSE(Camera().following);
    RunFor(1);
    EXPECT_THAT(CameraAt(), IsNear(home));
    EXPECT_TRUE(Camera().following);
}

TEST_F(FollowCameraTest, ASecondLookCutsTheFirstShortAndOnlyItsReturnFreesTheCamera)
{
    Game().StartCameraMove(Spot("Spot"));
    RunFor(0.2f);
    Game().StartCameraMove(Spot("Other"));
    // One second after the first look began, which alone would let a single look finish; the flag
    // must still be false because the second has taken over.
    RunFor(0.8f);
    EXPECT_FALSE(Camera().following) << "the second waits, then cuts the first and leaves";
    RunFor(0.3f);
    EXPECT_THAT(CameraAt(), IsNear(Vec3(0, 0, 10) + Camera().Offset()));
    EXPECT_FALSE(Camera().following);
    // By now, 2.2 seconds after the second request, its return has freed the camera.
    RunFor(1.1f);
    EXPECT_TRUE(Camera().following);
}

TEST_F(FollowCameraTest, DoesNotMoveWhileTheGameLoads)
{
    // Set before the request, so the look is ignored: the camera neither leaves nor stops
    // following.
    Game().isLoading = true;
    const Vec3 home = CameraAt();
    Game().StartCameraMove(Spot("Spot"));
    RunFor(1);
    EXPECT_THAT(CameraAt(), IsNear(home));
    EXPECT_TRUE(Camera().following);
}

} // namespace
