/*
 * Plays whole sales on a small stage: stock is set or carried in, a guest's order is written
 * straight into its fields, and the player or the clerk serves it while time runs. The fixture
 * keeps references to the counter and the guest, and reaches the order balloon through its
 * singleton. A sale needs stock, an order and someone to sell, so a test arranges these, lets time
 * pass, and then reads the guest's hands, the balloon, the stock and the pile. The pile starts
 * inactive, so finding it active is itself the sign that a payment came.
 */
#include "engine/animation/animator.h"
#include "engine/canvas/label.h"
#include "engine/graphics/model_renderer.h"
#include "game/characters/customer.h"
#include "game/stations/counter.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

/// The counter's spots, as its template places them.
constexpr Vec3 kSaleSpot{0, 0, -1.5f};
constexpr Vec3 kStorageSpot{-2.3f, 0, 0};

class CounterTest : public StationTest
{
protected:
    /// A counter that sells coffee and doughnuts, its pile, the order balloon and one customer in the queue, who
    /// stands still and orders what a test says.
    void SetUp() override
    {
        StationTest::SetUp();
        // The sell timer lists one wait per grade: 0.5 s at grade 1, 0.4 s at grade 2 and 0.3 s at
        // grade 3. CustomerMovement is disabled so that the guest keeps its place, and its items
        // stack on the Carry child, one metre above its feet.
        LoadStation(R"(
            {"name": "Counter", "template": "stations/counter",
             "components": {"Counter": {"moneyArea": "../Pile", "foodType": "Doughnut", "_workerSellTimer": [0.5, 0.4, 0.3]}}},
            {"name": "Pile", "template": "stations/money_pile", "position": [0, 0, 8], "active": false},
            {"name": "Balloons", "components": {"OrderBalloonManager": {
              "_customerOrderTransform": "Customer", "_customerOrderText": "Customer/Balloon/Order"}},
             "children": [{"name": "Customer", "template": "showroom/balloon"}]},
            {"name": "Guest", "position": [0, 0, -4], "components": {"NavAgent": {}, "Customer": {"_itemParent": "Carry",
              "navAgent": ".", "movement": "."}, "CustomerMovement": {"enabled": false}},
             "children": [{"name": "Carry", "position": [0, 1, 0.5]}]})");
        counter = At<Counter>("Stage/Counter");
        guest = At<Customer>("Stage/Guest");
        Step(2);
    }

    /// The guest at the head of the queue orders and shows its balloon.
    void Order(CostMap order, int price)
    {
        // Clearing first keeps the guest the sole entry, and so the head of the queue, when a test
        // orders more than once.
        counter->customerList.Clear();
        counter->customerList.Add(guest);
        // The order and its price are in place before the balloon is asked for, because the
        // balloon shows what this order still owes.
        guest->foodOrder = std::move(order);
        guest->foodPrice = price;
        Transfer().ActiveCustomerOrder();
    }

    // Despite its name this hands back the order balloon manager; nothing is transferred.
    static OrderBalloonManager& Transfer() { return *OrderBalloonManager::Instance(); }
    static std::string BalloonText()
    {
        return Scene::Find("Stage/Balloons/Customer/Balloon/Order")->Get<Label>()->Text();
    }

    // Counts what has reached the guest. An item that has left the stock may not be counted here
    // yet, so tests allow extra time after the stock falls.
    int Held() const { return guest->GetItems().Count(); }

    Ref<Counter> counter;
    Ref<Customer> guest;
};

TEST_F(CounterTest, StockingStopsAtTheMaximumAndPacesByTheStack)
{
    // The counter holds 50 coffees, so of the 4 carried 2 fit on top of 48 and 2 stay in the
    // player's hands.
    counter->SetItemCount(48);
    Carry(ItemType::Coffee, 4);
    MoveTo(kStorageSpot);
    RunFor(1);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 50);
    EXPECT_EQ(Carried(), 2) << "the player keeps what does not fit";
    EXPECT_EQ(Game().ItemCount().Get(ItemType::Coffee), 2);
    // The flag falls once the counter is full, although the player has not left the spot.
    EXPECT_FALSE(counter->isPlayerStorageCoffeeEnter);

    // The clerk sells while the player still stands there: the rest goes on as room is made.
    counter->workerObject->SetActive(true);
    // Selling 2 takes the stock from 50 to 48, which makes room for exactly the 2 the player still
    // carries and brings it back to 50.
    Order({{ItemType::Coffee, 2}}, 12);
    RunFor(3);
    EXPECT_EQ(Held(), 2);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 50);
}

TEST_F(CounterTest, ThePlayerStocksFoodWhenCarryingNoCoffee)
{
    Carry(ItemType::Doughnut, 3);
    MoveTo(kStorageSpot);
    RunFor(1);
    EXPECT_EQ(counter->GetFoodList().Count(), 3);
    EXPECT_EQ(Carried(), 0);

    Carry(ItemType::CoffeePackage, 2);
    // The player leaves and comes back so that it arrives at the spot with the packages already in
    // hand.
    MoveTo(kAway);
    Step(2);
    MoveTo(kStorageSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 2) << "goods the counter does not sell stay with the player";
}

TEST_F(CounterTest, ThePlayerSellsCoffeeFirstThenFoodAndTheOrderIsPaidInFull)
{
    // One coffee short on purpose: of 2 coffees and 1 doughnut ordered, 1 coffee and 1 doughnut
    // can be served, which leaves 1 coffee owed and 1 doughnut in stock.
    counter->SetItemCount(1);
    counter->SetFoodCount(2);
    Order({{ItemType::Coffee, 2}, {ItemType::Doughnut, 1}}, 17);
    MoveTo(kSaleSpot);
    RunFor(0.5f);
    // The coffee ran out first: the food was served and the sale waits with a coffee still owed.
    EXPECT_EQ(Held(), 2);
    // The order in the guest's hands records the order of serving, coffee before food.
    EXPECT_EQ(guest->GetItems()[0]->itemType, ItemType::Coffee);
    EXPECT_EQ(guest->GetItems()[1]->itemType, ItemType::Doughnut);
    EXPECT_EQ(guest->foodOrder.Get(ItemType::Coffee), 1);
    EXPECT_EQ(BalloonText(), "<sprite=1> 1") << "the balloon shows what is still owed";
    EXPECT_FALSE(counter->moneyArea->Owner().IsActive()) << "nothing is paid before the order is complete";

    // Stocking while standing at the sale spot sells the new stock at once.
    Carry(ItemType::Coffee, 1);
    MoveTo(kStorageSpot);
    RunFor(0.5f);
    MoveTo(kSaleSpot);
    RunFor(1);
    EXPECT_EQ(Held(), 3);
    EXPECT_TRUE(guest->foodOrder.IsEmpty());
    EXPECT_FALSE(Transfer().IsActiveCustomerOrderBalloon());
    // The order was served in two parts, yet the pile receives one payment of 17, not a share for
    // each part.
    EXPECT_EQ(counter->moneyArea->SavedMoneyCount(), 17) << "the price fixed at ordering";
}

TEST_F(CounterTest, AGuestCarriesABigOrderWholeButDrawsNoMoreThanItsHeight)
{
    counter->SetItemCount(12);
    Order({{ItemType::Coffee, 10}}, 50);
    MoveTo(kSaleSpot);
    RunFor(3);
    ASSERT_EQ(Held(), 10);
    // Heights are measured from the guest's hands, not from the floor, so the limit does not
    // depend on where the guest stands.
    const float hands = guest->ItemParent().Position().y;
    int drawn = 0;
    for (const Ref<Item>& cup : guest->GetItems())
        if (cup->Owner().Get<ModelRenderer>()->IsEnabled())
        {
            ++drawn;
            // An item's position is its bottom, so its height is added to get the top edge that
            // must stay within one metre.
            EXPECT_LE(cup->Transform().Position().y + cup->itemSizeY - hands, 1.0f);
        }
    EXPECT_EQ(drawn, 2) << "two cups rise a metre from the hands";
    EXPECT_EQ(counter->moneyArea->SavedMoneyCount(), 50);

    // A cup drawn nowhere would be lost to sight wherever it goes next.
    Object& undrawn = guest->GetItems().Last()->Owner();
    undrawn.SetActive(false);
    EXPECT_TRUE(undrawn.Get<ModelRenderer>()->IsEnabled());
}

TEST_F(CounterTest, TheClerkSellsFromTheSecondGradeAtItsPace)
{
    // Grade 3 picks the third wait, 0.3 s. The checks below fall 0.25, 0.65, 1.45 and 1.65 s after
    // the order: before the first item, after one, after three, and after the payment.
    counter->SetLevel(3);
    counter->workerObject->SetActive(true);
    counter->SetItemCount(5);
    Order({{ItemType::Coffee, 3}}, 9);
    RunFor(0.25f);
    EXPECT_EQ(Held(), 0) << "the clerk waits its grade's time, 0.3 s at grade 3, before the first item";
    RunFor(0.4f);
    EXPECT_EQ(Held(), 1);
    RunFor(0.8f);
    EXPECT_EQ(Held(), 3);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 2);
    RunFor(0.2f);
    EXPECT_EQ(counter->moneyArea->SavedMoneyCount(), 9);
}

TEST_F(CounterTest, ASaleThatRanOutGoesOnWhenTheStaffRestocks)
{
    counter->SetItemCount(1);
    Order({{ItemType::Coffee, 3}}, 12);
    MoveTo(kSaleSpot);
    RunFor(0.5f);
    EXPECT_EQ(Held(), 1) << "the coffee ran out";

    // A worker puts coffee on the counter while the player still stands at the sale spot.
    counter->workerStorageCoffeeEnter = true;
    counter->SetItemCount(3);
    RunFor(0.2f);
    counter->workerStorageCoffeeEnter = false;
    RunFor(0.8f);
    EXPECT_EQ(Held(), 3);
    // The guest was still owed 2, so 1 of the 3 new coffees remains.
    EXPECT_EQ(counter->GetCoffeeList().Count(), 1);
    EXPECT_EQ(counter->moneyArea->SavedMoneyCount(), 12);
}

TEST_F(CounterTest, TheClerkPacesByTheGradeAndAGradePastTheRecordKeepsTheLastPace)
{
    counter->workerObject->SetActive(true);
    // Each row gives a grade, the waits to use and the wait expected before the first item. Grade
    // 6 lies past the three waits and keeps the last, 0.3 s; an empty list means no wait at all.
    struct
    {
        int level = 0;
        List<float> timer;
        float first = 0;
    } cases[] = {
        {1, {0.5f, 0.4f, 0.3f}, 0.5f}, {2, {0.5f, 0.4f, 0.3f}, 0.4f}, {6, {0.5f, 0.4f, 0.3f}, 0.3f}, {2, {}, 0.0f}};
    for (auto& [level, timer, first] : cases)
    {
        counter->SetLevel(level);
        counter->SetWorkerSellTimer(timer);
        counter->SetItemCount(1);
        Order({{ItemType::Coffee, 1}}, 1);
        if (first > 0)
        {
            // Looks 0.1 s before the wait ends and, after the next 0.2 s, 0.1 s past it. At grade
            // 2 that is 0.3 s with the coffee still there and 0.5 s with it gone. With no wait
            // there is no earlier moment to check.
            RunFor(first - 0.1f);
            EXPECT_EQ(counter->GetCoffeeList().Count(), 1) << "grade " << level;
        }
        RunFor(0.2f);
        EXPECT_TRUE(counter->GetCoffeeList().IsEmpty()) << "grade " << level;
        RunFor(0.5f);
        EXPECT_EQ(Held(), 1) << "grade " << level;
        // The hands are emptied so that the next row counts from zero. The items are deactivated
        // before the list is cleared, since the list is how the loop reaches them.
        for (const Ref<Item>& item : guest->GetItems())
            item->Owner().SetActive(false);
        guest->GetItems().Clear();
    }
}

TEST_F(CounterTest, ACounterWithoutFoodNeverTakesFood)
{
    // Total as the food type marks a counter that sells no food, so a count set for it has no
    // effect.
    counter->foodType = ItemType::Total;
    counter->SetFoodCount(3);
    EXPECT_TRUE(counter->GetFoodList().IsEmpty());
}

} // namespace
