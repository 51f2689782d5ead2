/*
 * Sends customers and cars along the stage's paths and checks how they line up, who orders and how
 * the line closes up. A visitor is put at the start of its path, switched on and given
 * `WaveStart`; the test then runs simulated time and compares positions. The place in the line
 * follows from the list of the counter or window, and a visitor joins that list on setting out,
 * not on arrival. `inPathEnd` goes up for the one that reaches the head, and that one draws an
 * order.
 */
#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/stations/drive_car_counter.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

class VisitorQueueTest : public CafeTest
{
protected:
    void LoadQueue()
    {
        LoadCafe("", "", CustomerObject("A") + CustomerObject("B") + CustomerObject("C") + CustomerObject("D"));
        Singletons::guideManager->SetGuideIndex(12);
    }

    /// Sends a customer in as the spawner does, from the start of the way in.
    static Customer& SendIn(std::string_view name)
    {
        Object& object = *Scene::Find(name);
        object.SetPosition(Singletons::gameManager->CurStageData().customerInPath[0]);
        object.SetActive(true);
        Customer& customer = *object.Get<Customer>();
        // The walk state is reset before `WaveStart` sets the customer going. The customer has its
        // counter and its place by the time this returns, so tests read both without stepping a
        // frame.
        customer.wavepointIndex = 0;
        customer.movement->inPathEnd = false;
        customer.movement->WaveStart();
        return customer;
    }

    static Vec3 PositionOf(const Customer& customer) { return customer.Transform().Position(); }
};

TEST_F(VisitorQueueTest, CustomersQueueInPlacesAndOnlyTheHeadOrders)
{
    LoadQueue();
    Counter& counter = *game->Counters()[0];
    Customer& a = SendIn("A");
    RunFor(1);
    Customer& b = SendIn("B");
    // B and C set out from the same point in the same frame, so their order in the list alone
    // decides who stands in front.
    Customer& c = SendIn("C");
    EXPECT_EQ(counter.customerList.Count(), 3);
    RunFor(8);

    // Places are 1.2 m apart: 4, then 2.8, then 1.6.
    EXPECT_THAT(PositionOf(a), IsNear(Vec3(0, 0, 4)));
    EXPECT_THAT(PositionOf(b), IsNear(Vec3(0, 0, 2.8f)));
    EXPECT_THAT(PositionOf(c), IsNear(Vec3(0, 0, 1.6f)));
    EXPECT_TRUE(a.movement->inPathEnd);
    EXPECT_FALSE(b.movement->inPathEnd);
    EXPECT_FALSE(c.movement->inPathEnd);
    ASSERT_EQ(a.foodOrder.Count(), 1);
    EXPECT_EQ(a.foodPrice, a.foodOrder.Get(ItemType::Coffee) * 6) << "(bonus 1 + price 2) x 2 a coffee";
    EXPECT_TRUE(b.foodOrder.IsEmpty());

    // The head leaves: everybody moves up a place, and the new head orders.
    counter.customerList.Remove(&a);
    // Taking A off the list is all that is done; the others notice their new places by themselves
    // as frames run.
    RunFor(3);
    EXPECT_THAT(PositionOf(b), IsNear(Vec3(0, 0, 4)));
    EXPECT_THAT(PositionOf(c), IsNear(Vec3(0, 0, 2.8f)));
    EXPECT_TRUE(b.movement->inPathEnd);
    EXPECT_FALSE(b.foodOrder.IsEmpty());
    EXPECT_TRUE(c.foodOrder.IsEmpty());
}

TEST_F(VisitorQueueTest, ANewCustomerJoinsTheShortestOpenQueueAndLeavesItWhenPutAway)
{
    LoadQueue();
    Object& second = Scene::Create("Second", Scene::Find("Cafe"));
    // The new counter is added behind the first in the game's list, which is what the tie below
    // turns on.
    Counter& other = second.Add<Counter>();
    Counter& first = *game->Counters()[0];
    game->Counters().Add(&other);

    // Equal queues: the earlier counter wins.
    Customer& a = SendIn("A");
    EXPECT_EQ(a.targetCounter.Get(), &first);
    Customer& b = SendIn("B");
    EXPECT_EQ(b.targetCounter.Get(), &other);

    // A closed counter takes nobody.
    second.SetActive(false);
    // Each queue holds one customer by now. The closed one is passed over, so C lines up behind A
    // with index 1.
    Customer& c = SendIn("C");
    EXPECT_EQ(c.targetCounter.Get(), &first);
    EXPECT_EQ(c.customerIndex, 1);

    // Nothing calls for a removal here: switching the object off must take it out of the list, or
    // those behind would wait for a place that never clears.
    c.Owner().SetActive(false);
    EXPECT_FALSE(first.customerList.Contains(&c));
    EXPECT_EQ(first.customerList.Count(), 1);
}

TEST_F(VisitorQueueTest, TheFirstOrderWaitsForTheTutorialToReachIt)
{
    LoadQueue();
    Step(); // the game manager shows the guide's step as it starts
    Singletons::guideManager->SetGuideIndex(5);
    std::string heard;
    const Referent listener;
    // Both events write to one string, so a single comparison checks their order as well as their
    // number.
    game->GuideInActiveEvent.Subscribe(listener, [&] { heard += "done "; });
    game->GuideActiveEvent.Subscribe(listener, [&] { heard += "next "; });

    Customer& a = SendIn("A");
    RunFor(8);
    // The customer has to be at the head first, otherwise the empty string below would prove
    // nothing.
    ASSERT_TRUE(a.movement->inPathEnd);
    EXPECT_EQ(heard, "");
    Singletons::guideManager->SetGuideIndex(6);
    Step(2);
    EXPECT_EQ(heard, "done next ");
    Step(10);
    EXPECT_EQ(heard, "done next ") << "once";
}

TEST_F(VisitorQueueTest, ACarQueuesAtTheWindowAndDrivesOffOncePaid)
{
    // The way out begins at (12, 0, -10), where the way in ends, so a paid car drives on from
    // where it stands. Equal limits fix the order at one package, which costs (1 + 4) x 2 = 10
    // bills.
    LoadCafe(
        R"(, "driveInPath": [[20, 0, -10], [12, 0, -10]], "driveOutPath": [[12, 0, -10], [4, 0, -10], [4, 0, -20]],
                "driveCarCoffeeOrder": {"itemType": "CoffeePackage", "itemPrice": 4, "minCount": 1, "maxCount": 1})",
        R"(, {"name": "Window", "position": [12, 0, -11], "components": {"DriveCarCounter": {"_itemParent": "."}}})",
        R"(, {"name": "First", "active": false, "components": {"Car": {"movement": "."}, "CarMovement": {}}},
                 {"name": "Second", "active": false, "components": {"Car": {"movement": "."}, "CarMovement": {}}})");
    DriveCarCounter& window = At<DriveCarCounter>("Cafe/Window");
    game->DriveCarCounters().Add(&window);
    const auto sendIn = [](std::string_view name) -> Car& {
        Object& object = *Scene::Find(name);
        object.SetPosition({20, 0, -10});
        object.SetActive(true);
        Car& car = *object.Get<Car>();
        car.movement->WaveStart();
        return car;
    };
    Car& first = sendIn("First");
    RunFor(1);
    Car& second = sendIn("Second");
    RunFor(5);
    EXPECT_THAT(first.Transform().Position(), IsNear(Vec3(12, 0, -10)));
    // Cars keep 3.5 m apart, so the second waits at 12 + 3.5 = 15.5, back along the way in.
    EXPECT_THAT(second.Transform().Position(), IsNear(Vec3(15.5f, 0, -10))) << "a car length behind";
    EXPECT_TRUE(first.movement->inPathEnd);
    EXPECT_EQ(first.foodOrder.Get(ItemType::CoffeePackage), 1);
    EXPECT_EQ(first.foodPrice, 10);

    // What the window does once it has served and been paid.
    first.foodOrder.Clear();
    // The car watches this flag itself, and one frame later it is off the window's list.
    first.movement->outPathStart = true;
    Step();
    EXPECT_EQ(window.carList.Count(), 1) << "it left the queue as it set off";
    // The time covers the whole way out, 8 + 10 = 18 m, and the second car's move up to the
    // window.
    RunFor(6);
    EXPECT_FALSE(first.Owner().IsActive()) << "at the end of the way out it went back to its pool";
    EXPECT_TRUE(first.movement->outPathEnd);
    EXPECT_THAT(second.Transform().Position(), IsNear(Vec3(12, 0, -10)));
    EXPECT_TRUE(second.movement->inPathEnd);
}

} // namespace
