#include "engine/scene/attachment.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

using AttachmentTest = WorldTest;

TEST_F(AttachmentTest, FollowsAMovingLimbAtItsOffsetAndHidesWithItsOwnParent)
{
    LoadScene(R"([
        {"name": "Body", "children": [{"name": "Leg", "position": [0.2, 0.5, 0], "children": [{"name": "Foot",
            "position": [0, -0.5, 0]}]}]},
        {"name": "Gear", "position": [5, 0, 0], "children": [{"name": "Skate", "components": {"Attachment": {
            "target": "/Body/Leg/Foot", "offset": [0, -0.1, 0.05]}}}]}
    ])");
    Object& leg = *Scene::Find("Body/Leg");
    Object& foot = *Scene::Find("Body/Leg/Foot");
    Object& skate = *Scene::Find("Gear/Skate");
    // Already in place as it appears, before any frame.
    EXPECT_THAT(skate.Position(), IsNear(Vec3(0.2f, -0.1f, 0.05f)));

    // A swing of the leg after the skate took its place: the next frame brings it along, turned with the foot.
    leg.SetLocalEuler({40, 0, 0});
    Scene::Find("Body")->SetPosition({1, 0, 2});
    Step();
    EXPECT_THAT(skate.Position(), IsNear(foot.Position() + foot.Rotation() * Vec3(0, -0.1f, 0.05f)));
    EXPECT_THAT(skate.Forward(), IsNear(foot.Forward()));

    Scene::Find("Gear")->SetActive(false);
    EXPECT_FALSE(skate.IsActiveInScene());
    EXPECT_TRUE(foot.IsActiveInScene());
}

} // namespace
