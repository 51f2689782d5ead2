/*
 * Follows a dining table through its round: goods are stacked on it, eaten and paid for, the table
 * turns dirty, and the player clears the cups and may throw them in the bin. Tests enter that
 * round at the point they need, with `Serve` for a laid table or `SetCupCount` for a dirty one,
 * then move the player and let time run. The table's list of goods, its cup count and its garbage
 * kind carry the state from one stage to the next.
 */
#include "engine/graphics/model_renderer.h"
#include "engine/navigation/nav_agent.h"
#include "engine/tween/tweens.h"
#include "game/characters/customer.h"
#include "game/core/object_pool_manager.h"
#include "game/stations/garbage.h"
#include "game/stations/money_area.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

// The bin stands at z 10.7, so this spot is 1.3 in front of its centre.
constexpr Vec3 kBinSpot{0, 0, 12};

class TableTest : public StationTest
{
protected:
    void SetUp() override
    {
        StationTest::SetUp();
        LoadStation(R"(
            {"name": "Table", "template": "stations/dining_table", "position": [0, 0, 0]},
            {"name": "Bin", "template": "stations/trash_bin", "position": [0, 0, 10.7]})");
        table = At<Table>("Stage/Table");
    }

    /// Puts `count` goods of `kind` on the table, as seated customers do.
    void Serve(ItemType kind, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            // The good comes from the pool, as in play, and needs the table's parent because its
            // place is checked in local coordinates.
            Item& good = *ObjectPoolManager::Instance()->PopFromPool(kind).Get<Item>();
            good.Owner().SetParent(table->ItemParent());
            table->GetItems().Add(good);
        }
        // Placing once after the loop is enough, as it works on the whole list, including goods
        // from earlier calls.
        table->ItemReposition();
    }

    // `Carried` counts goods of all kinds; this tells cups from whatever else the player holds.
    int CarriedOf(ItemType kind) const
    {
        int count = 0;
        for (const auto& item : ThePlayer().GetItems())
            count += item->itemType == kind ? 1 : 0;
        return count;
    }

    Ref<Table> table;
};

TEST_F(TableTest, GoodsLieOnTheTablesGridEachOnWhatLiesBelowItInItsPlace)
{
    // Six places, three along and two across: the seventh good lies on the first, the eighth on the second.
    Serve(ItemType::Coffee, 6);
    const Item& cup = *table->GetItems()[0];
    EXPECT_FLOAT_EQ(table->GetItems()[5]->Transform().LocalPosition().y, 0) << "a layer holds six";
    Serve(ItemType::Doughnut, 1);
    const Item& doughnut = *table->GetItems()[6];
    EXPECT_THAT(doughnut.Transform().LocalPosition(),
                IsNear(cup.Transform().LocalPosition() + Vec3(0, cup.itemSizeY, 0)));
    // Seven goods lie here, so the next has index 7: place 7 % 6 = 1, one layer up, on top of good
    // 1.
    const Vec3 next = table->Stack().NextPlace(cup);
    EXPECT_THAT(next, IsNear(table->GetItems()[1]->Transform().LocalPosition() + Vec3(0, cup.itemSizeY, 0)));
    Serve(ItemType::Coffee, 1);
    EXPECT_THAT(table->GetItems()[7]->Transform().LocalPosition(), IsNear(next)) << "where it was to land";
    // This makes 13 goods. Index 12 is place 0 again, two layers up, and the doughnut at index 6
    // lies right below it.
    Serve(ItemType::Coffee, 5);
    EXPECT_THAT(table->GetItems()[12]->Transform().LocalPosition(),
                IsNear(doughnut.Transform().LocalPosition() + Vec3(0, doughnut.itemSizeY, 0)))
        << "on the doughnut by its own height";

    // Two layers are drawn; what lies above them waits undrawn, and is drawn again once it is back in its pool.
    const auto drawn = [this](int index) {
        return table->GetItems()[index]->Owner().Get<ModelRenderer>()->IsEnabled();
    };
    // Indices 0 to 5 and 6 to 11 are the two drawn layers, so 12 is the first undrawn good.
    EXPECT_TRUE(drawn(11));
    EXPECT_FALSE(drawn(12));
    // With 19 goods the next has index 19, place 1 in the fourth layer. Its true height would be
    // three cups, but the answer stays at two, where the drawn goods end.
    Serve(ItemType::Coffee, 6);
    EXPECT_FLOAT_EQ(table->Stack().NextPlace(cup).y, 2 * cup.itemSizeY)
        << "what comes next lands on the top drawn layer";
    // Switching the good off has to restore its renderer, or it would come out of the pool undrawn
    // the next time.
    Object& above = table->GetItems()[12]->Owner();
    above.SetActive(false);
    EXPECT_TRUE(above.Get<ModelRenderer>()->IsEnabled());
}

TEST_F(TableTest, AMealPaysForEveryGoodAndLeavesTheTableDirty)
{
    Serve(ItemType::Coffee, 3);
    EXPECT_THAT(table->GetItems()[2]->Transform().LocalPosition(), IsNear(Vec3(-0.2f, 0, 0.4f)))
        << "goods lie side by side, three along the table";
    table->EatFood();
    // Halfway through the second good, the top one is switched off but still in the list, so index
    // 2 can be read.
    RunFor(1.5f);
    EXPECT_FALSE(table->GetItems()[2]->Owner().IsActive()) << "the top good is eaten first";
    EXPECT_TRUE(table->GetItems()[0]->Owner().IsActive());

    RunFor(2);
    // Price 5, one bill of price bonus, twice over: 12 bills, of which each good pays half or more.
    const int bills = table->moneyArea->SavedMoneyCount();
    // The pay varies between half and full: 6 to 12 bills a good, so 18 to 36 for three.
    EXPECT_GE(bills, 3 * 6);
    EXPECT_LE(bills, 3 * 12);
    EXPECT_TRUE(table->GetItems().IsEmpty());
    EXPECT_EQ(table->cupCount, 3);
    ASSERT_TRUE(table->IsDirty());
    EXPECT_EQ(table->SavedGarbage(), table->garbage->garbageType);
    EXPECT_EQ(table->SavedCupCount(), 3);
    // A chair may still be turning or have come to rest askew. Either passes, so the check does
    // not hang on the length of the turn.
    for (const Chair& chair : table->chairs)
        EXPECT_TRUE(Tweens::IsTweening(*chair.chairTransform) ||
                    chair.chairTransform->LocalEuler() != chair.chairFirstRotate);
}

TEST_F(TableTest, AVipAtTheTableHalvesTheMealAndEveryoneLeaves)
{
    Object& guest = Scene::Create("Guest");
    guest.SetParent(*Scene::Find("Stage"));
    guest.Add<NavAgent>();
    Customer& customer = guest.Add<Customer>();
    CustomerMovement& movement = guest.Add<CustomerMovement>();
    // The customer needs a movement to refer to, but it stays switched off so that the guest does
    // not act by itself during the meal.
    movement.SetEnabled(false);
    customer.movement = movement;
    customer.isVIP = true;
    // No code seats this guest, so both sides are set by hand and must agree: the customer's
    // indices here, and the table's list and chair 1 below.
    customer.tableIndex = 0;
    customer.chairIndex = 1;
    table->customerList.Add(customer);
    table->chairs[1].isCustomer = true;
    table->chairs[1].chairObject->SetActive(false);

    Serve(ItemType::Coffee, 2);
    table->EatFood();
    // Two goods at 0.5 s take 1 s. At the full time a good the table would still be in use after
    // 1.1 s, so this fails if the VIP is ignored.
    RunFor(1.1f);
    EXPECT_TRUE(table->IsDirty()) << "two goods at half a second each";
    EXPECT_TRUE(table->customerList.IsEmpty());
    EXPECT_EQ(customer.chairIndex, -1);
    EXPECT_EQ(customer.tableIndex, -1);
    EXPECT_FALSE(table->chairs[1].isCustomer);
    EXPECT_TRUE(table->chairs[1].chairObject->IsActive());
}

TEST_F(TableTest, CleaningHandsOverEveryCupWhateverTheCapacity)
{
    // The garbage kind goes first, because cups put on a clean table make it dirty with a kind of
    // the table's own choice.
    table->SetGarbage(GarbageType::Garbage02);
    table->SetCupCount(8);
    ASSERT_TRUE(table->IsDirty());
    EXPECT_EQ(table->garbage->garbageType, GarbageType::Garbage02);

    MoveTo(table->Transform().Position());
    RunFor(1.5f);
    EXPECT_EQ(CarriedOf(ItemType::EmptyCup), 8) << "the player carries 5 at most, but a table gives all";
    EXPECT_EQ(Game().ItemCount().Get(ItemType::EmptyCup), 8);
    EXPECT_FALSE(table->IsDirty());
    // `Total` stands for no garbage at all.
    EXPECT_EQ(table->SavedGarbage(), GarbageType::Total);
    EXPECT_EQ(table->SavedCupCount(), 0);
}

TEST_F(TableTest, SteppingOffAndOnDuringACleaningGivesTheCupsOnce)
{
    table->SetCupCount(8);
    MoveTo(table->Transform().Position());
    // Long enough for the cleaning to start and too short for it to end, so the player leaves in
    // the middle.
    RunFor(0.15f);
    ASSERT_TRUE(table->playerCleanEnter) << "the cleaning has begun";
    MoveTo(kAway);
    Step(2);
    MoveTo(table->Transform().Position());
    RunFor(1.5f);
    // A second cleaning started by the return would show here as more than 8 cups.
    EXPECT_EQ(CarriedOf(ItemType::EmptyCup), 8);
}

TEST_F(TableTest, APlayerAtACleanTableWaitsForItsDirt)
{
    MoveTo(table->Transform().Position());
    RunFor(1);
    EXPECT_FALSE(table->playerCleanEnter);
    // The player already stands at the table and does not step on again, so the waiting visit
    // itself has to notice the dirt.
    table->SetCupCount(3);
    RunFor(1);
    EXPECT_EQ(CarriedOf(ItemType::EmptyCup), 3);
    EXPECT_FALSE(table->IsDirty());

    RunFor(0.5f);
    MoveTo(kAway);
    Step(2);
    table->SetCupCount(2);
    RunFor(1);
    EXPECT_EQ(CarriedOf(ItemType::EmptyCup), 3) << "the wait ends when the player steps off";
}

TEST_F(TableTest, APlayerWithOtherGoodsCannotClean)
{
    // Cups do not go on top of coffee, so the player keeps its two goods and the table its dirt.
    Carry(ItemType::Coffee, 2);
    table->SetCupCount(4);
    MoveTo(table->Transform().Position());
    RunFor(1);
    EXPECT_EQ(Carried(), 2);
    EXPECT_TRUE(table->IsDirty());
}

TEST_F(TableTest, ARestoreOfACleanEntryLeavesTheTableClean)
{
    table->SetCupCount(0);
    EXPECT_FALSE(table->IsDirty());
    table->SetCupCount(3);
    EXPECT_TRUE(table->IsDirty()) << "cups make a clean table dirty with some garbage of its kinds";
    // Zero has to work both ways: it leaves a clean table alone and cleans a dirty one.
    table->SetCupCount(0);
    EXPECT_FALSE(table->IsDirty());
    table->SetCupCount(-4);
    EXPECT_FALSE(table->IsDirty()) << "a damaged count is no count";
    EXPECT_EQ(table->cupCount, 0);
}

TEST_F(TableTest, TheBinTakesEverythingThePlayerCarries)
{
    // Two kinds in one stack show that the bin does not stop where the kind changes.
    Carry(ItemType::Coffee, 2);
    Carry(ItemType::EmptyCup, 3);
    MoveTo(kBinSpot);
    RunFor(1);
    EXPECT_EQ(Carried(), 0);
    EXPECT_EQ(Game().ItemCount().Get(ItemType::Coffee), 0);
    EXPECT_EQ(Game().ItemCount().Get(ItemType::EmptyCup), 0);
    // The pools are indexed by item kind. A used count of 0 means that all three cups were handed
    // back, not merely dropped from the player's list.
    EXPECT_EQ(ObjectPoolManager::Instance()->ItemObjectPool()[static_cast<int>(ItemType::EmptyCup)].UsedCount(), 0)
        << "thrown goods go back to their pools";
}

} // namespace
