/*
 * Checks an item that shows one of its child models by index, and the stride its wearer's animator
 * takes while the item is active. Both tests load a small JSON scene, act on a component or object
 * in it, and read the result back from the scene or the animator.
 */
#include "engine/animation/animator.h"
#include "engine/scene/scene.h"
#include "game/areas/move_speed_item.h"
#include "game/game_components.h"
#include "tests/support/world_test.h"

#include <fmt/format.h>

using namespace Engine;

namespace
{

class MoveSpeedItemTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }
};

TEST_F(MoveSpeedItemTest, ShowsOneSkateAndTheLastForAnIndexPastTheEnd)
{
    LoadScene(R"([{"name": "Skates", "components": {"MoveSpeedItem": {"_skates": ["A", "B", "C"]}},
                   "children": [{"name": "A"}, {"name": "B"}, {"name": "C", "active": false}]}])");
    MoveSpeedItem& skates = At<MoveSpeedItem>("Skates");
    const struct
    {
        int index;
        std::string_view shown;
    } cases[] = {{1, "B"}, {0, "A"}, {2, "C"}, {3, "C"}, {7, "C"}};
    // The cases run on one component without a reload, so each selection must also hide the skate
    // shown before it. C starts inactive, so index 2 has to switch it on. Indices 3 and 7 lie past
    // the three entries and stay on the last.
    for (const auto& [index, shown] : cases)
    {
        skates.SelectItem(index);
        for (const std::string_view name : {"A", "B", "C"})
            EXPECT_EQ(Scene::Find(fmt::format("Skates/{}", name))->IsActive(), name == shown)
                << "index " << index << ", skate " << name;
    }
}

TEST_F(MoveSpeedItemTest, TheWearerRunsWithTheSkatingStrideWhileTheSkatesAreOn)
{
    LoadScene(R"([{"name": "Person", "template": "people/worker",
                   "components": {"Animator": {"parameters": {"Run": true}}},
                   "children": [{"name": "Skates", "active": false, "components": {"MoveSpeedItem": {}}}]}])");
    Animator& animator = At<Animator>("Person");
    Object& skates = *Scene::Find("Person/Skates");
    // The frames give the animator time to settle in a state before its name is read.
    RunFor(0.3f);
    EXPECT_EQ(animator.StateName(), "Run");

    skates.SetActive(true);
    RunFor(0.3f);
    EXPECT_EQ(animator.StateName(), "Skate");
    skates.SetActive(false);
    RunFor(0.3f);
    EXPECT_EQ(animator.StateName(), "Run") << "taking the skates off ends the stride";
}

} // namespace
