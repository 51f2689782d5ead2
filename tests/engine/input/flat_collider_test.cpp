/*
 * Turns world points into screen points and casts rays from there, checking by name which collider
 * is hit.
 */
#include "engine/graphics/camera.h"
#include "engine/input/flat_collider.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

using FlatColliderTest = WorldTest;

TEST_F(FlatColliderTest, TheNearestOneAheadOfTheCameraIsFound)
{
    LoadScene(R"([{"name": "Camera", "components": {"Camera": {}}},
                  {"name": "Behind", "position": [0, 0, -5], "components": {"FlatCollider": {"size": 50}}},
                  {"name": "Far", "position": [0, 0, 20], "components": {"FlatCollider": {"size": 4}}},
                  {"name": "Near", "position": [0.5, 0.5, 10], "components": {"FlatCollider": {}}}])");
    const auto hitAt = [](Vec3 point) {
        const Ref<FlatCollider> hit = FlatCollider::Raycast(Camera::Main()->WorldToScreen(point));
        return hit ? hit->Owner().Name() : "";
    };
    EXPECT_EQ(hitAt({0.9f, 0.9f, 10}), "Near");
    // Seen from the origin, offsets double between z = 10 and z = 20: -0.9 becomes -1.8, within
    // Far's half size of 2, but 1.1 becomes 2.2 and misses.
    EXPECT_EQ(hitAt({-0.9f, 0.9f, 10}), "Far");
    EXPECT_EQ(hitAt({1.1f, 0.9f, 10}), "");
}

} // namespace
