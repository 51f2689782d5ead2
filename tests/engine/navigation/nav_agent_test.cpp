/*
 * Puts agents on a stage, gives them a goal, a push or a new position, and checks where they end
 * up. Expected edges are an obstacle's side plus the clearance of 0.4 m, compared with kEdgeError
 * because the mesh may miss the true edge. Finish steps until the agent has arrived; tests that
 * switch an obstacle on run the world first, so that the agents already stand on the mesh.
 */
#include "tests/engine/navigation/navigation_fixture.h"

using namespace Engine;

namespace
{

using NavAgentTest = NavigationFixture;

TEST_F(NavAgentTest, WalksAtItsSpeedFacingItsWayWhileGameTimeRuns)
{
    LoadStage();
    NavAgent& agent = AgentAt(-4, 1);
    agent.SetSpeed(2);
    agent.SetDestination({4, 0, 1});
    RunFor(1);
    EXPECT_THAT(Where(agent), IsNear(Vec2(-2, 1)));
    EXPECT_NEAR(agent.RemainingDistance(), 6, 1e-3f);
    EXPECT_THAT(agent.Transform().Forward(), IsNear(kRight));

    Time::SetScale(0);
    RunFor(1);
    EXPECT_THAT(Where(agent), IsNear(Vec2(-2, 1)));
    Time::SetScale(1);
    // 6 m are left at 2 m/s, which takes 3 s.
    EXPECT_NEAR(Finish(agent), 3, 2 * kFrame);
    EXPECT_EQ(Where(agent), Vec2(4, 1));

    agent.SetDestination({4, 0, 6});
    EXPECT_FALSE(agent.IsPathPending());
    EXPECT_EQ(agent.RemainingDistance(), 5);
    Step(10);
    const Vec3 here = agent.Transform().Position();
    agent.SetDestination(here);
    EXPECT_EQ(agent.RemainingDistance(), 0);
    Step(10);
    EXPECT_EQ(agent.Transform().Position(), here);
}

TEST_F(NavAgentTest, APointInsideAnObstacleMeansTheNearestOneOnTheFloor)
{
    LoadStage(R"({"name": "Counter", "components": {"NavObstacle": {"size": [4, 2]}}})");
    NavAgent& agent = AgentAt(0, -5);
    agent.SetDestination({0, 0.9f, 0.5f});
    EXPECT_GT(agent.RemainingDistance(), 8);
    Finish(agent);
    // The counter's long side is at z = 1, and 0.4 m of clearance makes 1.4; the height of the
    // goal plays no part.
    EXPECT_THAT(Where(agent), IsNear(Vec2(0, 1.4f), kEdgeError));
}

TEST_F(NavAgentTest, AWalkThatIsCutOffEndsAsNearAsItCan)
{
    LoadStage(kWallWithDoor);
    NavAgent& agent = AgentAt(-6, -6);
    agent.SetDestination({6, 0, 6});
    RunFor(1);
    Scene::Find("Stage/Blocker")->SetActive(true);
    Finish(agent);
    // The near face of the wall is at z = -0.1, and 0.4 m before it is -0.5, level with the goal
    // at x = 6.
    EXPECT_THAT(Where(agent), IsNear(Vec2(6, -0.5f), kEdgeError));
}

TEST_F(NavAgentTest, AnObstacleSwitchedOnUnderItMovesItOutOnTheSameSideOfTheWall)
{
    LoadStage(fmt::format("{}, {}", kWallWithDoor, R"(
        {"name": "Machine", "active": false, "position": [5, 0, 1.1], "components": {"NavObstacle": {"size": [6, 2]}}})"));
    NavAgent& standing = AgentAt(5, 0.6f);
    NavAgent& walking = AgentAt(4, 1.5f);
    walking.SetDestination({-5, 0, 5});
    Step();

    Scene::Find("Stage/Machine")->SetActive(true);
    Step();
    // Out through the wall would be just 1.1 m, from 0.6 to -0.5. The way to 2.5 is 1.9 m, but it
    // stays on the agent's own side.
    EXPECT_THAT(Where(standing), IsNear(Vec2(5, 2.5f), kEdgeError));
    EXPECT_GT(Where(walking).y, 2.5f - kEdgeError);
    Finish(walking);
    EXPECT_EQ(Where(walking), Vec2(-5, 5));
}

TEST_F(NavAgentTest, ItsWayOutLeadsItFromUnderAnObstacleTurnedAsideByAWallButNeverThroughIt)
{
    LoadStage(fmt::format("{}, {}", kWallWithDoor, R"(
        {"name": "Machine", "active": false, "position": [5, 0, 1.1], "components": {"NavObstacle": {"size": [6, 2]}}})"));
    NavAgent& along = AgentAt(5, 1.5f);
    along.SetWayOut({-1, 0, 0});
    // Straight to the wall and beyond it is only the long way round through the door.
    NavAgent& turned = AgentAt(4, 0.6f);
    turned.SetWayOut({0, 0, -1});
    Step();

    Scene::Find("Stage/Machine")->SetActive(true);
    Step();
    EXPECT_THAT(Where(along), IsNear(Vec2(1.6f, 1.5f), kEdgeError));
    // The wall bars the way towards -z, so the agent is led sideways, past the machine's end at x
    // = 2 by 0.4 m.
    EXPECT_THAT(Where(turned), IsNear(Vec2(1.6f, 0.6f), kEdgeError));
    EXPECT_EQ(Navigation::WayOut({5, 0, 1.5f}, {-1, 0, 0}), along.Transform().Position());
}

TEST_F(NavAgentTest, IsNotLeftShutUpInAGapBetweenFurniture)
{
    LoadStage(R"({"name": "Shelf", "position": [8, 0, 9], "components": {"NavObstacle": {"size": [0.4, 2]}}},
                 {"name": "Bin", "active": false, "position": [9, 0, 8], "components": {"NavObstacle": {"size": [2, 0.4]}}})");
    NavAgent& agent = AgentAt(9.2f, 9.2f);
    Step();
    // Together with the shelf and the rim of the floor, the bin closes off the corner in which the
    // agent stands.
    Scene::Find("Stage/Bin")->SetActive(true);
    agent.SetDestination(kZero);
    Finish(agent);
    EXPECT_EQ(Where(agent), Vec2(0, 0));
}

TEST_F(NavAgentTest, SettingThePositionIsAPlacementAndDisablingEndsTheWalk)
{
    LoadStage(kWallWithDoor);
    NavAgent& agent = AgentAt(-5, -5);
    agent.SetDestination({5, 0, 8});
    Step(10);
    agent.Transform().SetPosition({5, 0, 5});
    // The goal survives the placement: from (5, 5) to (5, 8) are 3 m.
    EXPECT_EQ(agent.RemainingDistance(), 3);

    agent.SetEnabled(false);
    // A spot inside the wall and above the floor: a disabled agent is neither pushed by Move nor
    // put back on the mesh.
    agent.Transform().SetPosition({5, 0.5f, 0});
    agent.Move(kRight);
    Step();
    EXPECT_FALSE(agent.IsOnMesh());
    EXPECT_EQ(agent.Transform().Position(), Vec3(5, 0.5f, 0));

    agent.Transform().SetPosition({-7, 0, -7});
    agent.SetEnabled(true);
    Step(10);
    EXPECT_EQ(Where(agent), Vec2(-7, -7));

    agent.Transform().SetPosition(Vec3(NAN));
    agent.SetDestination(kZero);
    Step();
    // No path can start from a position that is not a number, so the goal stays pending, and the
    // large distance keeps the agent from counting as arrived.
    EXPECT_TRUE(agent.IsPathPending());
    EXPECT_GT(agent.RemainingDistance(), 1000);
}

TEST_F(NavAgentTest, MoveSlidesAlongWallsAndNeverPassesThroughOne)
{
    LoadStage(kWallWithDoor);
    NavAgent& player = AgentAt(3, -1);
    for (int i = 0; i < 40; ++i)
        player.Move({0.05f, 0, 0.05f});
    // Forty steps add 2 m in x, from 3 to 5. In z the wall stops the agent at -0.5, without
    // costing it the sideways part.
    EXPECT_THAT(Where(player), IsNear(Vec2(5, -0.5f), kEdgeError));
    player.Move({0, 0, 5});
    EXPECT_THAT(Where(player), IsNear(Vec2(5, -0.5f), kEdgeError));

    // Along the seam between two tiles, and over their corners.
    player.Transform().SetPosition({0, 0, -8});
    for (int i = 0; i < 64; ++i)
        player.Move({0, 0, 0.25f});
    EXPECT_THAT(Where(player), IsNear(Vec2(0, 8), 1e-3f));
    EXPECT_EQ(player.Transform().Rotation(), kNoRotation);
}

} // namespace
