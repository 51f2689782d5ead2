/*
 * Checks what a floor section shows when locked and when open: the tint of its floor pieces,
 * whether its blockers are active, and its lock icon. One section is left locked and one starts
 * open by its data; the first is then opened and locked again by direct calls. No time has to pass
 * between a call and its check, as the changes show at once.
 */
#include "engine/graphics/model_renderer.h"
#include "game/stations/floor_lock.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

const Color kOpen = *Color::FromHex("#F9DDB0");
const Color kLocked = *Color::FromHex("#BCB7A8");

class FloorLockTest : public StationTest
{
protected:
    /// Two sections with a floor piece and a blocker each; the second starts open.
    void SetUp() override
    {
        StationTest::SetUp();
        // The sections differ only in isCreated. The Block child is active by default in both, so
        // finding it inactive under Open proves that the component switched it off at the start.
        LoadStation(R"(
            {"name": "Shut", "template": "stations/floor_lock", "components": {"FloorLock": {
              "floorRenderers": ["Floor"], "obstacles": ["Block"]}},
             "children": [{"name": "Floor", "components": {"ModelRenderer": {"model": "room/tiles"}}}, {"name": "Block"}]},
            {"name": "Open", "template": "stations/floor_lock", "components": {"FloorLock": {
              "floorRenderers": ["Floor"], "obstacles": ["Block"], "isCreated": true}},
             "children": [{"name": "Floor", "components": {"ModelRenderer": {"model": "room/tiles"}}}, {"name": "Block"}]})");
    }

    static Color Tint(std::string_view lock) { return Scene::Find(lock)->Find("Floor")->Get<ModelRenderer>()->Tint(); }
    static bool Blocked(std::string_view lock) { return Scene::Find(lock)->Find("Block")->IsActive(); }
    static bool Icon(std::string_view lock) { return Scene::Find(lock)->Find("Lock")->IsActive(); }
};

TEST_F(FloorLockTest, ASectionStartsAsItsDataSaysAndOpensAndLocksAgain)
{
    EXPECT_EQ(Tint("Stage/Shut"), kLocked);
    EXPECT_TRUE(Blocked("Stage/Shut"));
    EXPECT_EQ(Tint("Stage/Open"), kOpen);
    EXPECT_FALSE(Blocked("Stage/Open"));

    FloorLock& lock = At<FloorLock>("Stage/Shut");
    lock.OpenFloor(false);
    EXPECT_EQ(Tint("Stage/Shut"), kOpen);
    EXPECT_FALSE(Blocked("Stage/Shut"));
    EXPECT_FALSE(Icon("Stage/Shut"));

    // Locking restores the tint and the blocker, but does not bring back the icon that opening
    // hid.
    lock.Lock();
    EXPECT_EQ(Tint("Stage/Shut"), kLocked);
    EXPECT_TRUE(Blocked("Stage/Shut"));
    EXPECT_FALSE(Icon("Stage/Shut")) << "the icon keeps its state";
}

} // namespace
