/*
 * Sends groups of agents across a stage, steps the world with a fixed frame length and looks at
 * their positions after each step. Run checks that the walkers reach their goals and returns the
 * smallest distance seen between two centres; the furniture test keeps the whole trace instead and
 * compares two plays of it. The suite is repeated for four frame lengths, because the walks must
 * work out at 3 frames a second as well as at 144.
 */
#include "tests/engine/navigation/navigation_fixture.h"

#include <random>

using namespace Engine;

namespace
{

struct Walk
{
    Vec2 from{0};
    Vec2 to{0};
};

/// Each test runs with several lengths of frame.
class CrowdTest : public NavigationFixture, public testing::WithParamInterface<float>
{
protected:
    /// Sends an agent on each walk, expects all to arrive within `seconds`, and returns the least room between two.
    float Run(const std::vector<Walk>& walks, float seconds)
    {
        std::vector<NavAgent*> agents;
        for (const Walk& walk : walks)
        {
            agents.push_back(&AgentAt(walk.from.x, walk.from.y));
            agents.back()->SetDestination(AtHeight(walk.to, 0));
        }

        float least = INFINITY;
        for (const double end = Time::Now() + seconds; Time::Now() < end;)
        {
            world->Step(GetParam());
            for (size_t i = 0; i < agents.size(); ++i)
                for (size_t j = 0; j < i; ++j)
                    least = std::min(least, glm::distance(Where(*agents[i]), Where(*agents[j])));
        }
        for (size_t i = 0; i < agents.size(); ++i)
        {
            EXPECT_EQ(agents[i]->RemainingDistance(), 0) << "walk " << i;
            EXPECT_THAT(Where(*agents[i]), IsNear(walks[i].to, 0.002f)) << "walk " << i;
        }
        return least;
    }

    /// Ten walks through the door, from a row on one side or from rows on both.
    static std::vector<Walk> ThroughTheDoor(bool bothWays)
    {
        std::vector<Walk> walks;
        for (int i = 0; i < 10; ++i)
        {
            // Starts are 1 m apart from x = -4.5 to 4.5, and a goal is its start mirrored through
            // the origin, so the straight lines all meet in the doorway: (-4.5, -4) goes to (4.5,
            // 4).
            const Vec2 from(static_cast<float>(i) - 4.5f, bothWays && i % 2 == 1 ? 4 : -4);
            walks.push_back({from, -from});
        }
        return walks;
    }
};

TEST_P(CrowdTest, TwoWhoMeetInTheOpenPassWithoutTouching)
{
    const std::vector<Walk> meetings[] = {{{{-5, 1}, {5, 1}}, {{5, 1}, {-5, 1}}},  // head on
                                          {{{-5, 1}, {5, 1}}, {{0, -4}, {0, 6}}},  // at a crossing
                                          {{{-5, 1}, {5, 1}}, {{0, 1}, {0, 1}}},   // one stands in the way
                                          {{{-6, 0}, {6, 2}}, {{-6, 2}, {6, 0}}}}; // side by side, changing places
    for (const auto& walks : meetings)
    {
        // A fresh stage for each meeting, or the agents of the last one would stand in the way.
        LoadStage();
        EXPECT_GT(Run(walks, 6), 0.65f) << testing::PrintToString(walks[1].from);
    }
}

TEST_P(CrowdTest, TenGetThroughOneDoorFromOneSideOrBoth)
{
    for (const bool bothWays : {false, true})
    {
        LoadStage(kWallWithDoor);
        Run(ThroughTheDoor(bothWays), 9);
    }
}

TEST_P(CrowdTest, AllReachOneSpotThoughOneStandsOnItAndAnotherInTheDoor)
{
    LoadStage(kWallWithDoor);
    std::vector<Walk> walks = ThroughTheDoor(false);
    for (Walk& walk : walks)
        walk.to = {2, 5};
    // Ends where it starts, on the common goal. Run wants the others within 2 mm of it too, so
    // agents must be able to overlap there, and the distance it returns is not checked.
    walks.push_back({{2, 5}, {2, 5}});
    walks.push_back({{0, 0}, {0, 0}});
    Run(walks, 10);
}

TEST_P(CrowdTest, AmongRandomFurnitureEveryWalkEndsOnTheFloorAndTheSameEachTime)
{
    const auto play = [this](uint32_t seed) {
        std::mt19937 dice(seed);
        // Steps of 0.1 from -10 to 9.9: a draw of 137 gives 3.7. The standard fixes what mt19937
        // yields, so a seed makes the same room with any library.
        const auto anywhere = [&] { return static_cast<float>(dice() % 200) / 10 - 10; };
        std::string furniture = std::string(kWallWithDoor);
        for (int i = 0; i < 20; ++i)
        {
            const Vec3 pose{anywhere(), anywhere(), anywhere() * 18};
            furniture += fmt::format(R"(, {{"name": "Table{}", "position": [{}, 0, {}], "rotation": [0, {}, 0],
                                            "components": {{"NavObstacle": {{"size": [2, 1]}}}}}})",
                                     i, pose.x, pose.y, pose.z);
        }
        LoadStage(furniture);

        std::vector<NavAgent*> agents;
        for (int i = 0; i < 12; ++i)
        {
            const Walk walk{{anywhere(), anywhere()}, {anywhere(), anywhere()}};
            agents.push_back(&AgentAt(walk.from.x, walk.from.y));
            agents.back()->SetDestination(AtHeight(walk.to, 0));
        }

        std::vector<Vec2> trace;
        // Counts from 0, so it relies on LoadStage having restarted the clock; the second play
        // would otherwise record nothing.
        while (Time::Now() < 20)
        {
            world->Step(GetParam());
            for (const NavAgent* agent : agents)
                trace.push_back(Where(*agent));
        }
        for (NavAgent* agent : agents)
            EXPECT_EQ(agent->RemainingDistance(), 0) << "seed " << seed;
        return trace;
    };

    for (uint32_t seed = 1; seed <= 3; ++seed)
    {
        const std::vector<Vec2> trace = play(seed);
        const auto isOffTheFloor = [](Vec2 point) {
            // A path begins at the floor point nearest to its start, so a start that was shifted
            // by more than 2 cm was not on the floor.
            const Vec3 standing = Navigation::FindPath(AtHeight(point, 0), AtHeight(point, 0)).front();
            return glm::distance(FromAbove(standing), point) > 0.02f;
        };
        // Asks the stage of this play, so it has to come before the next play replaces it.
        EXPECT_EQ(std::ranges::count_if(trace, isOffTheFloor), 0) << "seed " << seed;
        EXPECT_TRUE(trace == play(seed)) << "seed " << seed;
    }
}

// Test names may not contain a dot, so the rate is rounded: a frame of 1/3 s becomes 3ASecond.
INSTANTIATE_TEST_SUITE_P(Frames, CrowdTest, testing::Values(1.0f / 3, 1.0f / 24, 1.0f / 60, 1.0f / 144),
                         [](const auto& run) { return fmt::format("{:.0f}ASecond", 1 / run.param); });

} // namespace
