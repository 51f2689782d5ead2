#pragma once

#include "engine/navigation/floor_point.h"
#include "engine/navigation/nav_agent.h"
#include "engine/navigation/navigation.h"
#include "tests/support/world_test.h"

/// A floor of 20 m by 20 m around the origin, with the usual clearance of 0.4 m.
class NavigationFixture : public WorldTest
{
protected:
    /// Metres by which the mesh's edges may miss the true ones.
    static constexpr float kEdgeError = 0.16f;

    /// A wall along z = 0 with a door 1.6 m wide in the middle, and an inactive blocker for that door.
    static constexpr std::string_view kWallWithDoor = R"(
        {"name": "Left", "position": [-5.8, 0, 0], "components": {"NavObstacle": {"size": [10, 0.2]}}},
        {"name": "Right", "position": [5.8, 0, 0], "components": {"NavObstacle": {"size": [10, 0.2]}}},
        {"name": "Blocker", "active": false, "components": {"NavObstacle": {"size": [2, 0.2]}}})";

    void LoadStage(std::string_view children = "")
    {
        LoadScene(fmt::format(
            R"([{{"name": "Stage", "components": {{"NavSurface": {{}}, "NavFloor": {{"size": 20}}}}, "children": [{}]}}])",
            children));
    }

    static Engine::NavAgent& AgentAt(float x, float z)
    {
        auto& agent = Spawn<Engine::NavAgent>();
        agent.Transform().SetPosition({x, 0, z});
        return agent;
    }

    static Engine::Vec2 Where(const Engine::NavAgent& agent) { return Engine::FromAbove(agent.Transform().Position()); }

    /// Runs until `agent` has arrived, and returns the seconds that took.
    float Finish(Engine::NavAgent& agent)
    {
        float seconds = 0;
        for (; agent.RemainingDistance() > 0 && seconds < 60; seconds += kFrame)
            Step();
        Step();
        EXPECT_EQ(agent.RemainingDistance(), 0);
        return seconds;
    }
};
