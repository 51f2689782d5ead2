/*
 * Tests the coffee machine from brewing to the player's hands. Cups are added after a delay until
 * the maximum is reached, and a player standing at the spot takes them while there is room and no
 * other goods are carried. Entry is refused during a stage change, a loading or a scripted camera
 * move. Counts are read both from the machine and from the player.
 */
#include "game/core/follow_camera.h"
#include "game/stations/coffee_machine.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

/// Where the player stands to take cups: the machine's spot.
constexpr Vec3 kSpot{-0.4f, 0, 1.6f};

class CoffeeMachineTest : public StationTest
{
protected:
    /// A machine of one grade: a cup every second, six at most. The player carries `capacity`.
    void Load(int capacity = 5)
    {
        LoadStation(R"({"name": "Machine", "template": "stations/coffee_machine",
                        "components": {"CoffeeMachine": {"_delay": [1], "_maxValue": [6]}}})",
                    capacity);
        machine = At<CoffeeMachine>("Stage/Machine");
    }

    int Cups() const { return machine->Ingredients().Count(); }
    bool ShowsFull() const { return Scene::Find("Stage/Machine/Max")->IsActive(); }

    Ref<CoffeeMachine> machine;
};

TEST_F(CoffeeMachineTest, AFreshMachineBrewsItsFirstCupAtOnceThenOneADelay)
{
    Load();
    // The machine reads firstCreate when it is activated, so the flag is set while the object is
    // off.
    machine->Owner().SetActive(false);
    machine->firstCreate = true;
    machine->Owner().SetActive(true);
    RunFor(0.55f);
    EXPECT_EQ(Cups(), 0) << "it warms up first";
    RunFor(0.1f);
    EXPECT_EQ(Cups(), 1) << "the first cup of a new build comes without the delay";
    RunFor(1);
    EXPECT_EQ(Cups(), 2);
    // The sixth cup is due about 5.6 seconds in; the run goes on to 6.65 to show that no seventh
    // follows.
    RunFor(5);
    EXPECT_EQ(Cups(), 6);
    EXPECT_TRUE(ShowsFull());
    // The cups lie six to a layer on the tray, three along and two across.
    const Item& top = *machine->Ingredients().Last();
    // The sixth cup ends the second row: half a width across, one length along, and still on the
    // bottom layer at height 0.
    EXPECT_THAT(top.Transform().LocalPosition(), IsNear(Vec3(0.5f * top.itemSizeX, 0, top.itemSizeZ)));
}

TEST_F(CoffeeMachineTest, ARestoreStopsAtTheMaximum)
{
    Load();
    machine->SetCount(9);
    EXPECT_EQ(Cups(), 6);
    EXPECT_TRUE(ShowsFull());
}

TEST_F(CoffeeMachineTest, AGradeBeyondItsListsBrewsAndFillsAsTheLastGrade)
{
    // A damaged save can give a machine whose node is not built yet a grade that its one-grade lists lack.
    Load();
    machine->SetLevel(2);
    machine->SetCount(9);
    EXPECT_EQ(Cups(), 6);
    // Longer than the one-second delay, so a machine that ignored its maximum would have added a
    // cup.
    RunFor(1.5f);
    EXPECT_EQ(Cups(), 6);
}

TEST_F(CoffeeMachineTest, ThePlayerTakesWhatFitsAndKeepsTakingNewCups)
{
    Load(2);
    machine->SetCount(5);
    MoveTo(kSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 2);
    EXPECT_EQ(Cups(), 3);
    EXPECT_EQ(Game().ItemCount().Get(ItemType::Coffee), 2);
    EXPECT_FALSE(machine->isPlayerEnter) << "a full player lets the machine go";
}

TEST_F(CoffeeMachineTest, APlayerWithRoomWaitsForTheNextCup)
{
    Load(3);
    machine->SetCount(2);
    MoveTo(kSpot);
    RunFor(0.5f);
    EXPECT_EQ(Carried(), 2);
    EXPECT_FALSE(ShowsFull()) << "taking from a full machine starts it again";
    RunFor(1.5f);
    EXPECT_EQ(Carried(), 3) << "the cup made meanwhile is taken too";
}

TEST_F(CoffeeMachineTest, APlayerCarryingOtherGoodsGetsNothing)
{
    Load();
    machine->SetCount(4);
    // The player has room for five, so the refusal is due to the kind of goods.
    Carry(ItemType::CoffeePackage, 1);
    MoveTo(kSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 1);
    EXPECT_EQ(Cups(), 4);
}

TEST_F(CoffeeMachineTest, AStageChangeALoadingOrACameraMoveKeepsThePlayerOut)
{
    Load();
    machine->SetCount(4);
    Game().SetStageChangeWait(true);
    MoveTo(kSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 0);

    // The player leaves between the cases so that each check starts with a fresh entry under its
    // own condition.
    MoveTo(kAway);
    Step(2);
    Game().SetStageChangeWait(false);
    Game().isLoading = true;
    MoveTo(kSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 0);

    MoveTo(kAway);
    Step(2);
    Game().isLoading = false;
    FollowCamera& camera = *FollowCamera::Instance();
    camera.following = false;
    MoveTo(kSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 0) << "a scripted camera move";

    camera.following = true;
    MoveTo(kAway);
    Step(2);
    MoveTo(kSpot);
    RunFor(1);
    EXPECT_GT(Carried(), 0) << "the camera follows the player again";
}

} // namespace
