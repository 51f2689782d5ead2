/*
 * Draws orders through `FoodOrderSet` and checks their counts and prices against the stage's
 * fields, the guide step, the number of tables and the VIP flag. Counts are random, so the tests
 * either sample many draws and compare the lowest and highest, or set the minimum equal to the
 * maximum. An order that is already filled is left as it is, so the order and its price are both
 * cleared before each fresh draw.
 */
#include "engine/scene/scene.h"
#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/table.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

/// Enough draws to see both ends of a range of three.
constexpr int kDraws = 40;

class VisitorOrderTest : public CafeTest
{
protected:
    // `stageFields` carries its own leading comma and goes in front of the car's order. The
    // customer is switched on here, while the car stays off until its test needs it.
    void LoadOrders(std::string_view stageFields = "")
    {
        LoadCafe(
            std::string(stageFields) +
                R"(, "driveCarCoffeeOrder": {"itemType": "CoffeePackage", "itemPrice": 4, "minCount": 1, "maxCount": 3})",
            "",
            CustomerObject("Customer") +
                R"(, {"name": "Car", "active": false, "components": {"Car": {"movement": "."}, "CarMovement": {}}})");
        Scene::Find("Customer")->SetActive(true);
    }

    // The tables are bare components without chairs, since only their number matters to an order.
    void SetTables(int count)
    {
        for (int i = 0; i < count; ++i)
            game->Tables().Add(&Scene::Create("Table", Scene::Find("Cafe")).Add<Table>());
    }

    /// The counts of `kDraws` orders, each drawn afresh.
    template <class Visitor>
    static std::pair<int, int> DrawRange(Visitor& visitor, ItemType kind, const std::function<int(int)>& price)
    {
        // Both start values lie outside every range expected here, so the first draw replaces
        // them. If the three counts are equally likely, 40 draws miss a given end with a chance of
        // (2/3)^40, about one in ten million.
        int low = 999;
        int high = -1;
        for (int draw = 0; draw < kDraws; ++draw)
        {
            // Without the clearing each draw would return the first order again, and low and high
            // would be equal.
            visitor.foodOrder.Clear();
            visitor.foodPrice = 0;
            visitor.FoodOrderSet();
            const int count = visitor.foodOrder.Get(kind);
            EXPECT_EQ(visitor.foodPrice, price(count)) << count;
            low = std::min(low, count);
            high = std::max(high, count);
        }
        return {low, high};
    }
};

TEST_F(VisitorOrderTest, CustomersOrderMoreWithMoreTablesAndVipsMoreStill)
{
    struct Case
    {
        const char* what;
        bool isVip;
        int tables;
        int guideStep;
        std::pair<int, int> range;
        int unitPrice;
    };
    // A coffee costs (bonus 1 + price 2) x 2 = 6 bills; a VIP pays that x 2 more.
    const Case cases[] = {
        {"one table", false, 1, 12, {1, 3}, 6},
        {"three tables: no bonus yet", false, 3, 12, {1, 3}, 6},
        {"four tables: 5 more", false, 4, 12, {6, 8}, 6},
        {"a VIP adds the most", true, 1, 12, {4, 6}, 12},
        {"a VIP with the bonus twice", true, 4, 12, {14, 16}, 12},
        {"the tutorial keeps it small", false, 4, 11, {1, 2}, 6},
        {"also for a VIP", true, 4, 11, {1, 2}, 12},
    };
    // The base range is 1 to 3. Four tables add 5, a VIP adds 3, and a VIP with four tables gets 3
    // + 2 x 5 = 13 more, hence 14 to 16. At step 11 the range is 1 to 2 for everybody, but a VIP
    // still pays double.
    for (const Case& each : cases)
    {
        // Each case loads its own cafe, so the tables of one case do not add to the bonus of the
        // next. The customer must be looked up again after it.
        LoadOrders();
        SetTables(each.tables);
        Singletons::guideManager->SetGuideIndex(each.guideStep);
        Customer& customer = *Scene::Find("Customer")->Get<Customer>();
        customer.isVIP = each.isVip;
        const int unit = each.unitPrice;
        EXPECT_EQ(DrawRange(customer, ItemType::Coffee, [unit](int count) { return count * unit; }), each.range)
            << each.what;
    }
}

TEST_F(VisitorOrderTest, FoodIsOrderedOnlyWhereAMachineMakesIt)
{
    // Equal limits fix the doughnuts at two, which leaves the coffee as the only random part of
    // the price.
    LoadOrders(R"(, "customerFoodOrder": {"itemType": "Doughnut", "itemPrice": 1, "minCount": 2, "maxCount": 2})");
    Singletons::guideManager->SetGuideIndex(12);
    Counter& counter = *game->Counters()[0];
    counter.foodType = ItemType::Coffee; // what the machine below makes
    Object& machine = Scene::Create("Machine", Scene::Find("Cafe"));
    game->CoffeeMachines().Add(&machine.Add<CoffeeMachine>());
    Customer& customer = *Scene::Find("Customer")->Get<Customer>();

    machine.SetActive(false);
    customer.FoodOrderSet();
    EXPECT_EQ(customer.foodOrder.Count(), 1) << "not built yet: coffee only";

    machine.SetActive(true);
    customer.foodOrder.Clear();
    customer.foodPrice = 0;
    customer.FoodOrderSet();
    ASSERT_EQ(customer.foodOrder.Count(), 2);
    EXPECT_EQ(customer.foodOrder.begin()->first, ItemType::Coffee) << "coffee comes first";
    EXPECT_EQ(customer.foodOrder.Get(ItemType::Doughnut), 2);
    // A doughnut costs (bonus 1 + price 1) x 2 = 4 bills, so two of them add 8.
    EXPECT_EQ(customer.foodPrice, customer.foodOrder.Get(ItemType::Coffee) * 6 + 2 * 4);

    // A VIP takes twice the food and pays twice for each.
    customer.isVIP = true;
    customer.foodOrder.Clear();
    customer.foodPrice = 0;
    customer.FoodOrderSet();
    EXPECT_EQ(customer.foodOrder.Get(ItemType::Doughnut), 4);
    // Four doughnuts at 8 bills each make 32, and each coffee costs 12.
    EXPECT_EQ(customer.foodPrice, customer.foodOrder.Get(ItemType::Coffee) * 12 + 2 * 4 * 4);

    // An order already drawn stays.
    const CostMap drawn = customer.foodOrder;
    customer.FoodOrderSet();
    EXPECT_EQ(customer.foodOrder, drawn);
}

TEST_F(VisitorOrderTest, CarsTakeOnePackageUntilTheDriveThroughIsShown)
{
    LoadOrders();
    Object& object = *Scene::Find("Car");
    object.SetActive(true);
    Car& car = *object.Get<Car>();
    // A package costs (1 + 4) x 2 = 10 bills.
    const auto normal = [](int count) { return count * 10; };
    // Step 18 is the last with a single package; from step 19 the stage's own range of 1 to 3
    // applies.
    Singletons::guideManager->SetGuideIndex(18);
    EXPECT_EQ(DrawRange(car, ItemType::CoffeePackage, normal), std::pair(1, 1));
    Singletons::guideManager->SetGuideIndex(19);
    EXPECT_EQ(DrawRange(car, ItemType::CoffeePackage, normal), std::pair(1, 3));

    car.isVIP = true;
    Singletons::guideManager->SetGuideIndex(0);
    EXPECT_EQ(DrawRange(car, ItemType::CoffeePackage, [](int count) { return count * 20; }), std::pair(4, 6))
        << "VIPs order the most at any step";
}

TEST_F(VisitorOrderTest, APriceStopsAtTheWalletsLimit)
{
    LoadOrders(
        R"(, "customerCoffeeOrder": {"itemType": "Coffee", "itemPrice": 1000000000, "minCount": 3, "maxCount": 3})");
    Singletons::guideManager->SetGuideIndex(12);
    Customer& customer = *Scene::Find("Customer")->Get<Customer>();
    customer.FoodOrderSet();
    // Three coffees at (1 + 1000000000) x 2 would come to 6,000,000,006, so the price stops at the
    // largest 32-bit value instead of wrapping round.
    EXPECT_EQ(customer.foodPrice, INT32_MAX);

    customer.isVIP = true;
    customer.foodOrder.Clear();
    customer.foodPrice = 0;
    customer.FoodOrderSet();
    // Here the price of a single coffee, 4,000,000,004, is already past the limit before it is
    // multiplied by the count.
    EXPECT_EQ(customer.foodPrice, INT32_MAX);
}

} // namespace
