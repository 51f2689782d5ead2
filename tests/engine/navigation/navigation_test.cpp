/*
 * Queries the navigation mesh directly, by nearest edge and by path, and checks how it follows
 * obstacles that are turned, switched, grown and moved. Expected edges are an obstacle's side plus
 * the 0.4 m of clearance. StageChangeTest swaps whole stages and adds EagerWorker, a component
 * that asks for a walk as soon as it is enabled, to show that agents find the live stage whatever
 * wakes first.
 */
#include "tests/engine/navigation/navigation_fixture.h"

using namespace Engine;
using testing::ElementsAre;
using testing::Optional;

namespace
{

using NavigationTest = NavigationFixture;

TEST_F(NavigationTest, ObstaclesTakeTheRoomOfTheirTurnedAndScaledShapes)
{
    LoadStage(R"(
        {"name": "Counter", "position": [5, 0, 5], "rotation": [0, 90, 0], "scale": [2, 1, 1],
         "components": {"NavObstacle": {"size": [2, 1], "centre": [0, 1]}}},
        {"name": "Bar", "position": [5, 0, -5], "rotation": [0, 45, 0], "components": {"NavObstacle": {"size": [1, 4]}}},
        {"name": "Table", "position": [-5, 0, 5], "scale": 2, "components": {"NavObstacle": {"radius": 0.5}}},
        {"name": "Terrace", "position": [-12, 0, 0], "components": {"NavFloor": {"size": 4}}})");

    // The counter's offset is turned by 90 degrees along with it, so its side is at x = 6.5, and
    // 0.4 more gives 6.9. The table's radius of 0.5 is doubled, which puts its edge at 5 + 1 + 0.4
    // = 6.4. In the last case the seam at x = -10 is nearer than the true edge and must not be
    // found.
    const std::pair<Vec3, Vec3> cases[] = {
        {{6.1f, 1, 5}, {6.9f, 0, 5}},          // from the top of the counter
        {{6, 0, 8}, {6, 0, 7.4f}},             // from the floor at its end
        {{6, 0, -6}, {5.64f, 0, -5.64f}},      // the bar's long side
        {{-5, 0, 7}, {-5, 0, 6.4f}},           // the table
        {{0, 0, -50}, {0, 0, -9.6f}},          // from far outside
        {{-10.6f, 0, 0.5f}, {-10.6f, 0, 1.6f}} // no rim where two floors meet
    };
    for (const auto& [point, edge] : cases)
        EXPECT_NEAR(glm::distance(point, Navigation::ClosestEdge(point).value_or(kZero)), glm::distance(point, edge),
                    kEdgeError)
            << testing::PrintToString(point);
    EXPECT_EQ(Navigation::ClosestEdge({NAN, 0, 0}), std::nullopt);
}

TEST_F(NavigationTest, APathBendsOnlyRoundObstaclesAndKnowsOfASwitchAtOnce)
{
    LoadStage(kWallWithDoor);
    EXPECT_THAT(Navigation::FindPath({-9, 0, 1}, {8, 0, 9}), ElementsAre(Vec3(-9, 0, 1), Vec3(8, 0, 9)));

    const Vec3 from(-5, 0, -5);
    const Vec3 to(-5, 0, 5);
    const std::vector<Vec3> path = Navigation::FindPath(from, to);
    ASSERT_GE(path.size(), 3);
    EXPECT_EQ(path.back(), to);
    // The inner points are the bends. They belong at the door's left post, x = -0.8 plus 0.4; the
    // 0.7 covers the corners on both sides of the wall, at z = -0.5 and 0.5.
    EXPECT_THAT(std::span(path).subspan(1, path.size() - 2), testing::Each(IsNear(Vec3(-0.4f, 0, 0), 0.7f)));

    // No step comes between the switch and the query, so the mesh has to be up to date at once.
    Scene::Find("Stage/Blocker")->SetActive(true);
    EXPECT_THAT(Navigation::FindPath(from, to), ElementsAre(from, IsNear(Vec3(-5, 0, -0.5f), kEdgeError)));
    Scene::Find("Stage/Blocker")->SetActive(false);
    EXPECT_EQ(Navigation::FindPath(from, to).back(), to);
}

TEST_F(NavigationTest, AnObstacleHasItsFullSizeWhileItPopsInAndFollowsAMoveOnceAtRest)
{
    LoadStage(R"({"name": "Station", "active": false, "scale": 0, "children": [
                     {"name": "Body", "position": [2, 0, 0], "components": {"NavObstacle": {"size": 2}}}]})");
    Object& station = *Scene::Find("Stage/Station");
    station.SetActive(true);
    for (int frame = 0; frame <= 30; ++frame)
    {
        station.SetLocalScale(Vec3(static_cast<float>(frame) / 30));
        Step();
        // Even at scale 0 the body counts with its final size: its side at x = 3 plus 0.4.
        ASSERT_THAT(Navigation::ClosestEdge({2.5f, 0, 0}), Optional(IsNear(Vec3(3.4f, 0, 0), kEdgeError)));
    }

    station.SetPosition({-6, 0, 0});
    // Gives the station time to come to rest. The body is then at x = -4, and its edge at -2.6.
    RunFor(0.2f);
    EXPECT_THAT(Navigation::ClosestEdge({-1, 0, 0}), Optional(IsNear(Vec3(-2.6f, 0, 0), kEdgeError)));
    EXPECT_EQ(Navigation::FindPath({2, 0, 0}, {2, 0, 0}).back(), Vec3(2, 0, 0));
}

struct EagerWorker : Component
{
    // Asks for a path while the stage is still waking: the worker stands before the floors in the
    // scene's list.
    void OnEnable() override { Owner().Get<NavAgent>()->SetDestination({3, 0, 3}); }
};

class StageChangeTest : public NavigationFixture
{
protected:
    void Configure(WorldSetup& setup) override { setup.componentTypes.Add<EagerWorker>(); }
};

TEST_F(StageChangeTest, AgentsUseWhicheverStageIsLiveInAnyOrderOfWaking)
{
    LoadScene(R"([
        {"name": "Player", "position": [3, 0, 0], "components": {"NavAgent": {}}},
        {"name": "First", "active": false, "children": [
            {"name": "Worker", "position": [-3, 0, -3], "components": {"NavAgent": {}, "EagerWorker": {}}},
            {"name": "Porch", "position": [6, 0, 0], "components": {"NavFloor": {"size": 4}, "NavSurface": {}}},
            {"name": "Hall", "components": {"NavFloor": {"size": 8}}}]},
        {"name": "Second", "active": false, "position": [50, 2, 0],
         "components": {"NavSurface": {}, "NavFloor": {"size": 8}}}])");
    auto& player = At<NavAgent>("Player");
    Step();
    EXPECT_FALSE(player.IsOnMesh());
    EXPECT_EQ(Navigation::ClosestEdge(kZero), std::nullopt);

    Scene::Find("First")->SetActive(true);
    auto& worker = At<NavAgent>("First/Worker");
    EXPECT_TRUE(player.IsOnMesh());
    // From (-3, -3) to (3, 3) is 6 * sqrt(2) = 8.485, so the request made in OnEnable already
    // holds.
    EXPECT_NEAR(worker.RemainingDistance(), 8.485f, 0.01f);
    Finish(worker);
    EXPECT_THAT(Where(worker), IsNear(Vec2(3, 3)));

    Scene::Find("Second")->SetActive(true);
    Scene::Find("First")->SetActive(false);
    player.Transform().SetPosition({51, 0, 1});
    Step();
    // Placed at height 0, the agent is lifted to the live floor at 2.
    EXPECT_EQ(player.Transform().Position(), Vec3(51, 2, 1));
    EXPECT_THAT(Navigation::ClosestEdge(kZero), Optional(IsNear(Vec3(46.4f, 2, 0), kEdgeError)));
}

} // namespace
