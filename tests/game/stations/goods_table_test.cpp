/*
 * Covers two ways of serving a customer: a goods table that hands out goods by a direct call, and
 * a showcase that sells its own stack while the player stands in its trigger. Both place items in
 * the same guest's hands and pay into a money pile, but the table pays per item as it lands,
 * whereas the showcase pays the order's price once it is complete.
 */
#include "engine/canvas/label.h"
#include "game/characters/customer.h"
#include "game/stations/goods_table.h"
#include "game/stations/money_area.h"
#include "game/stations/order_balloon_manager.h"
#include "game/stations/show_case.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

/// A goods table that hands out three doughnuts at 3 each, a showcase of coffee in front of the player's waiting
/// place, the customer balloon and one customer who stands still.
class GoodsTableTest : public StationTest
{
protected:
    // The goods' minimum and maximum count are both 3, which takes the chance out of how many the
    // customer gets. The showcase acts as its own item parent, and its trigger reaches 0.8 units
    // from its centre at x = 6.
    void SetUp() override
    {
        StationTest::SetUp();
        LoadStation(R"(
            {"name": "Goods", "template": "stations/goods_table", "position": [0, 0, -6],
             "components": {"GoodsTable": {"goods": {"itemType": "Doughnut", "itemPrice": 3, "minCount": 3, "maxCount": 3}}}},
            {"name": "Case", "position": [6, 0, 0], "components": {"BoxTrigger": {"size": [1.6, 1, 1.6]},
              "ShowCase": {"_itemParent": ".", "moneyArea": "../CasePile"}}},
            {"name": "CasePile", "template": "stations/money_pile", "position": [6, 0, 8], "active": false},
            {"name": "Balloons", "components": {"OrderBalloonManager": {
              "_customerOrderTransform": "Customer", "_customerOrderText": "Customer/Balloon/Order"}},
             "children": [{"name": "Customer", "template": "showroom/balloon"}]},
            {"name": "Guest", "position": [0, 0, -4], "components": {"NavAgent": {}, "Customer": {"_itemParent": "Carry",
              "navAgent": ".", "movement": "."}, "CustomerMovement": {"enabled": false}},
             "children": [{"name": "Carry", "position": [0, 1, 0.5]}]})");
        goods = At<GoodsTable>("Stage/Goods");
        showCase = At<ShowCase>("Stage/Case");
        guest = At<Customer>("Stage/Guest");
        Step(2);
    }

    Ref<GoodsTable> goods;
    Ref<ShowCase> showCase;
    Ref<Customer> guest;
};

TEST_F(GoodsTableTest, ACustomerGetsItsGoodsFreshFromThePoolAndEachPaysOnLanding)
{
    // (3 + the player's bonus of 1) x the sale factor 2.
    EXPECT_EQ(goods->ItemPrice(), 8);
    goods->PickupGoods(*guest);
    RunFor(1);
    ASSERT_EQ(guest->GetItems().Count(), 3);
    for (const auto& item : guest->GetItems())
        EXPECT_EQ(item->itemType, ItemType::Doughnut);
    // Local heights are compared because the items are stacked on the guest's carrying place, each
    // new one above the last.
    EXPECT_GT(guest->GetItems()[2]->Transform().LocalPosition().y, guest->GetItems()[1]->Transform().LocalPosition().y);
    const int paid = goods->moneyArea->SavedMoneyCount();
    // A payment replaces the bills of the one before that are still to appear, so quick landings leave fewer.
    EXPECT_GE(paid, 8);
    // Three payments of 8 make 24 if none cuts another short; a single one still leaves 8.
    EXPECT_LE(paid, 24);
}

TEST_F(GoodsTableTest, TheShowcaseSellsItsStackToTheHeadWhileThePlayerStandsAtIt)
{
    // With 1 coffee in stock against an order for 2, the sale stops halfway and the balloon counts
    // down to 1.
    showCase->SetItemCount(1);
    showCase->customerList.Add(guest);
    guest->foodOrder = {{ItemType::Coffee, 2}};
    guest->foodPrice = 9;
    OrderBalloonManager::Instance()->ActiveCustomerOrder();
    MoveTo({6, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(guest->GetItems().Count(), 1);
    EXPECT_EQ(Scene::Find("Stage/Balloons/Customer/Balloon/Order")->Get<Label>()->Text(), "<sprite=1> 1");
    EXPECT_FALSE(showCase->moneyArea->Owner().IsActive()) << "the order is not complete";

    showCase->SetItemCount(1);
    // The player steps out of the trigger and back in, so the second half of the sale starts from
    // a new arrival.
    MoveTo(kAway);
    Step(2);
    MoveTo({6, 0, 0});
    RunFor(0.5f);
    EXPECT_EQ(guest->GetItems().Count(), 2);
    // The pile gets the order's whole price of 9 once, after the second coffee.
    EXPECT_EQ(showCase->moneyArea->SavedMoneyCount(), 9);
    EXPECT_FALSE(OrderBalloonManager::Instance()->IsActiveCustomerOrderBalloon());
}

} // namespace
