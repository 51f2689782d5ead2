/*
 * Runs sales at a drive-through window where a parked car takes packages from the stock, then pays
 * and drives off. The fixture writes the order into the car and shows the balloon, after which
 * either the player at the window or the clerk does the selling. Payment and departure depend on
 * the order being empty, so a test that runs out of stock checks that neither has happened.
 */
#include "engine/canvas/label.h"
#include "game/characters/car.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

/// The window's spots, as its template places them.
constexpr Vec3 kWindowSpot{0, 0, -1.6f};
constexpr Vec3 kStorageSpot{-1.6f, 0, -1.4f};

class DriveCarCounterTest : public StationTest
{
protected:
    /// A window whose clerk takes 0.5 s a package and which earns 3, then 7 extra from its second and third grade,
    /// its pile, the car balloon and one car that stands at the window.
    void SetUp() override
    {
        StationTest::SetUp();
        LoadStation(R"(
            {"name": "Window", "template": "stations/drive_window",
             "components": {"DriveCarCounter": {"moneyArea": "../Pile", "_workerSellTimer": 0.5, "_sellPrice": [3, 7]}}},
            {"name": "Pile", "template": "stations/money_pile", "position": [0, 0, 8], "active": false},
            {"name": "Balloons", "components": {"OrderBalloonManager": {
              "_carOrderTransform": "Car", "_carOrderText": "Car/Balloon/Order"}},
             "children": [{"name": "Car", "template": "showroom/balloon"}]},
            {"name": "Car", "position": [0, 0, 4], "components": {"Car": {"movement": "."}, "CarMovement": {}}})");
        window = At<DriveCarCounter>("Stage/Window");
        car = At<Car>("Stage/Car");
        // The car never drives up in these tests, so it is marked as having reached the end of its
        // path, which makes it count as standing at the window.
        car->movement->inPathEnd = true;
        Step(2);
    }

    /// The car at the head of the queue orders and shows its balloon.
    void Order(int count, int price, bool vip = false)
    {
        // The list is rebuilt on every call, which leaves the car at the head with a fresh order
        // even after an earlier one was served.
        window->carList.Clear();
        window->carList.Add(car);
        car->isVIP = vip;
        car->foodOrder = {{ItemType::CoffeePackage, count}};
        car->foodPrice = price;
        OrderBalloonManager::Instance()->ActiveCarOrder();
    }

    int Paid() const { return window->moneyArea->SavedMoneyCount(); }
    static std::string BalloonText() { return Scene::Find("Stage/Balloons/Car/Balloon/Order")->Get<Label>()->Text(); }

    Ref<DriveCarCounter> window;
    Ref<Car> car;
};

TEST_F(DriveCarCounterTest, TheExtraPerCarGrowsWithTheGrade)
{
    // The extra is looked up by grade and not summed: 20 + 0 at grade 0, 20 + 3 at grade 1 and 20
    // + 7 at grade 2. Grade 5 is past the list and keeps the last extra, 7.
    const struct
    {
        int level;
        int paid;
    } cases[] = {{0, 20}, {1, 23}, {2, 27}, {5, 27}};
    for (const auto& [level, paid] : cases)
    {
        window->SetLevel(level);
        EXPECT_EQ(window->Payment(20), paid) << "grade " << level;
    }
}

TEST_F(DriveCarCounterTest, ThePlayerWithPackagesStocksFirstThenSellsAndTheCarDrivesOff)
{
    Order(2, 20);
    Carry(ItemType::CoffeePackage, 3);
    MoveTo(kWindowSpot);
    RunFor(0.25f);
    // The player stands at the window, not at the storage spot, yet counts as stocking because it
    // arrived with packages. The sale follows once they are put down.
    EXPECT_TRUE(window->isPlayerStorageEnter);
    RunFor(0.8f);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(window->GetItems().Count(), 1) << "two of the three went on to the car";
    EXPECT_TRUE(car->foodOrder.IsEmpty());
    EXPECT_FALSE(OrderBalloonManager::Instance()->IsActiveCarOrderBalloon());
    // The car's order is already empty here; the extra time is for the payment and the departure
    // that come after the last package.
    RunFor(0.3f);
    EXPECT_EQ(Paid(), 20) << "at grade 0 the car pays its order only";
    EXPECT_TRUE(car->movement->outPathStart);
}

TEST_F(DriveCarCounterTest, ASaleStopsWhenThePackagesRunOutAndGoesOnWhenTheStaffRestocks)
{
    // One package against an order of 3 leaves 2 owed, and the restock below brings exactly those
    // 2.
    window->SetItemCount(1);
    Order(3, 30);
    MoveTo(kWindowSpot);
    RunFor(0.5f);
    EXPECT_EQ(car->foodOrder.Get(ItemType::CoffeePackage), 2);
    EXPECT_EQ(BalloonText(), "<sprite=2> 2");
    EXPECT_FALSE(window->moneyArea->Owner().IsActive());
    EXPECT_FALSE(car->movement->outPathStart);

    // A worker brings packages while the player still stands at the window.
    window->SetItemCount(2);
    RunFor(0.8f);
    EXPECT_TRUE(car->foodOrder.IsEmpty());
    EXPECT_EQ(Paid(), 30);
    EXPECT_TRUE(car->movement->outPathStart);
}

TEST_F(DriveCarCounterTest, TheClerkSellsAtItsPaceHastenedForAVipAndPausesForThePlayer)
{
    window->SetLevel(1);
    window->workerObject->SetActive(true);
    window->SetItemCount(5);
    // At grade 1 the car pays 40 + 3 = 43. Being a VIP halves the wait from the second package on,
    // so packages leave at about 0.5, 0.75 and 1 s, while the checks fall at 0.45, 0.6 and 1.15 s.
    Order(3, 40, true);
    RunFor(0.45f);
    EXPECT_EQ(window->GetItems().Count(), 5) << "the first package waits the clerk's whole 0.5 s";
    RunFor(0.15f);
    EXPECT_EQ(window->GetItems().Count(), 4);
    RunFor(0.55f);
    EXPECT_EQ(window->GetItems().Count(), 2) << "a VIP's next ones come at half the pace";
    RunFor(0.3f);
    EXPECT_EQ(Paid(), 43);

    // The player stocking at the storage spot holds the clerk.
    Order(2, 10);
    Carry(ItemType::CoffeePackage, 5);
    MoveTo(kStorageSpot);
    RunFor(0.3f);
    EXPECT_TRUE(window->isPlayerStorageEnter);
    EXPECT_EQ(car->foodOrder.Get(ItemType::CoffeePackage), 2);
}

} // namespace

TEST_F(DriveCarCounterTest, APlayerStandingAtTheStorageSpotStocksAgainAsTheClerkMakesRoom)
{
    window->SetLevel(1);
    window->workerObject->SetActive(true);
    // One place is left, so 1 of the 3 carried packages fits. The limit is read from the window,
    // which keeps the test valid if it changes.
    window->SetItemCount(window->MaxItemValue() - 1);
    Carry(ItemType::CoffeePackage, 3);
    MoveTo(kStorageSpot);
    RunFor(1);
    EXPECT_EQ(window->GetItems().Count(), window->MaxItemValue());
    EXPECT_EQ(Carried(), 2) << "the player keeps what does not fit";

    // The two sales open two places and the player's last 2 packages fill them, so the stock ends
    // at its maximum again without the player moving.
    Order(2, 10);
    RunFor(3);
    EXPECT_TRUE(car->foodOrder.IsEmpty());
    EXPECT_EQ(Carried(), 0) << "the clerk's two sales made room for the rest";
    EXPECT_EQ(window->GetItems().Count(), window->MaxItemValue());
}
