/*
 * Tests the flight that carries an item to its place, and the grid that gives stacked items their
 * places. A flight runs over game time, calls back once after landing, refuses a second flight
 * while it lasts, and is dropped without a callback if the item is deactivated. The fixture counts
 * callbacks in one counter, which tells a landing apart from a flight that merely ended. The grid
 * test is plain arithmetic and needs no world.
 */
#include "game/game_components.h"
#include "game/stations/item.h"
#include "game/stations/item_stack.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class ItemTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(R"([{"name": "Cup", "components": {"Item": {}}}])");
        cup = At<Item>("Cup");
    }

    /// Launches a world flight and counts its landings.
    void Fly(Vec3 target, float seconds)
    {
        cup->Parabola(target, seconds, Item::kArcHeight, [this] { ++landings; });
    }

    Ref<Item> cup;
    int landings = 0;
};

TEST_F(ItemTest, AFlightArcsOverTheMiddleAndCallsBackOnce)
{
    // The flight covers 6 units, so its peak is 1.5 x 6 = 9, reached at x = 3 after 0.1 of the 0.2
    // s.
    Fly({6, 0, 0}, 0.2f);
    RunFor(0.1f);
    // Half way in time: half way along, and the peak of 1.5 times the distance above the line.
    EXPECT_THAT(cup->Transform().Position(), IsNear(Vec3(3, 9, 0), 0.05f));
    EXPECT_EQ(landings, 0);

    RunFor(0.15f);
    EXPECT_THAT(cup->Transform().Position(), IsNear(Vec3(6, 0, 0)));
    EXPECT_EQ(landings, 1);
    Step(10);
    EXPECT_EQ(landings, 1);
    EXPECT_FALSE(cup->IsFlying());
}

TEST_F(ItemTest, AZeroDurationLandsInOneFrameAndCallsBackInTheNext)
{
    Fly({0, 0, 4}, 0);
    // The first step already puts the cup on its target, and the callback waits for the second, so
    // code that relies on the callback runs one frame after the arrival.
    Step();
    EXPECT_THAT(cup->Transform().Position(), IsNear(Vec3(0, 0, 4)));
    EXPECT_EQ(landings, 0);
    Step();
    EXPECT_EQ(landings, 1);
}

TEST_F(ItemTest, ASecondFlightIsRefusedWithItsCallback)
{
    int refused = 0;
    Fly({2, 0, 0}, 0.2f);
    cup->Parabola({-9, 0, 0}, 0.2f, Item::kArcHeight, [&refused] { ++refused; });
    cup->ParabolaLocal({-9, 0, 0}, 0.2f, Item::kArcHeight, [&refused] { ++refused; });
    // Half a second would be enough for two flights of 0.2 s, so a flight that had been queued
    // instead of refused would show in the position or the counters.
    RunFor(0.5f);
    EXPECT_THAT(cup->Transform().Position(), IsNear(Vec3(2, 0, 0)));
    EXPECT_EQ(landings, 1);
    EXPECT_EQ(refused, 0);
}

TEST_F(ItemTest, ALocalFlightFollowsItsMovingParentAndAWorldFlightKeepsItsTarget)
{
    // The tray moves 0.1 along x in each of 20 frames, 2 units in all, and the cup must still land
    // one unit above it, as its target is local to the tray.
    Object& tray = Scene::Create("Tray");
    cup->Owner().SetParent(tray, Keep::LocalPose);
    cup->ParabolaLocal({0, 1, 0}, 0.2f, Item::kArcHeight, [this] { ++landings; });
    for (int frame = 0; frame < 20; ++frame)
    {
        tray.SetPosition(tray.Position() + Vec3(0.1f, 0, 0));
        Step();
    }
    EXPECT_EQ(landings, 1);
    EXPECT_THAT(cup->Transform().Position(), IsNear(tray.Position() + Vec3(0, 1, 0)));

    Object& target = Scene::Create("Target");
    target.SetPosition({5, 0, 5});
    // Without a parent the cup flies in world space. The target's position is taken at launch, so
    // moving the target afterwards changes nothing.
    cup->Owner().SetParent(nullptr);
    Fly(target.Position(), 0.2f);
    target.SetPosition({-5, 0, -5});
    RunFor(0.5f);
    EXPECT_THAT(cup->Transform().Position(), IsNear(Vec3(5, 0, 5)));
}

TEST_F(ItemTest, DeactivationEndsAFlightWithoutItsCallback)
{
    Fly({4, 0, 0}, 0.2f);
    RunFor(0.1f);
    const Vec3 stoppedAt = cup->Transform().Position();
    cup->Owner().SetActive(false);
    // The flight ends within the deactivation itself; no frame has to pass. Reactivating does not
    // resume it, and the cup stays where it stopped.
    EXPECT_FALSE(cup->IsFlying());
    cup->Owner().SetActive(true);
    RunFor(0.5f);
    EXPECT_EQ(landings, 0);
    EXPECT_THAT(cup->Transform().Position(), IsNear(stoppedAt));

    Fly({0, 0, 0}, 0.1f);
    RunFor(0.3f);
    EXPECT_EQ(landings, 1) << "idle again, it flies anew";
}

TEST_F(ItemTest, AFlightWaitsWhileGameTimeStands)
{
    Fly({4, 0, 0}, 0.2f);
    Time::SetScale(0);
    // A full second of frames is five times the flight's length, yet the cup has not left its
    // start, because flights count scaled time.
    RunFor(1);
    EXPECT_THAT(cup->Transform().Position(), IsNear(Vec3(0, 0, 0)));
    EXPECT_EQ(landings, 0);
    Time::SetScale(1);
    RunFor(0.3f);
    EXPECT_EQ(landings, 1);
}

TEST(ItemGrid, LaysLayersOfRowsCentredOnTheRoot)
{
    Item bill;
    bill.itemSizeX = 0.6f;
    bill.itemSizeY = 0.1f;
    bill.itemSizeZ = 0.3f;
    // Four places along z and two rows along x make layers of 8. Index 24 is 24 / 8 = layer 3,
    // first row, first place: y = 3 x 0.1, x = -0.5 x 0.6 and z = -1.5 x 0.3.
    const ItemGrid pile{4, 2};
    struct Case
    {
        int index;
        Vec3 place;
    };
    const Case cases[] = {
        {0, {-0.3f, 0, -0.45f}},    // first row, first place
        {3, {-0.3f, 0, 0.45f}},     // first row, last place
        {4, {0.3f, 0, -0.45f}},     // second row
        {8, {-0.3f, 0.1f, -0.45f}}, // a new layer
        {24, {-0.3f, 0.3f, -0.45f}},
    };
    for (const Case& each : cases)
        EXPECT_THAT(pile.Place(each.index, bill), IsNear(each.place)) << each.index;

    // The machine's grid: two cups a layer, half a cup either side of the root.
    const ItemGrid machine{2, 1};
    EXPECT_THAT(machine.Place(1, bill), IsNear(Vec3(0, 0, 0.15f)));
    EXPECT_THAT(machine.Place(2, bill), IsNear(Vec3(0, 0.1f, -0.15f)));
}

} // namespace
