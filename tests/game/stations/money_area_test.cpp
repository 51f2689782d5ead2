/*
 * Tests money piles from payment to collection. A pile has the bills it shows, given by Money(),
 * and the amount it holds, given by SavedMoneyCount(); they part ways while bills are still to
 * appear or when the pile is too full to show more. Collecting moves the held amount into the
 * wallet while the player stands in the trigger. The player's isAreaEnter flag is shared by the
 * piles, so one pile at a time can hold the player and must let go for the next to start.
 */
#include "engine/assets/resources.h"
#include "engine/device/prefs.h"
#include "engine/graphics/model.h"
#include "engine/graphics/model_renderer.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/stations/bill_look.h"
#include "game/stations/money_area.h"
#include "tests/game/stations/station_test.h"

#include <algorithm>

using namespace Engine;

namespace
{

class MoneyAreaTest : public StationTest
{
protected:
    /// A pile with the defaults of a new one (10 bills when made empty) at `kPile`, and an empty one at `kOther`.
    void SetUp() override
    {
        StationTest::SetUp();
        // Pile's trigger spans x from -1 to 1 and Other's from 0.5 to 2.5, so they overlap between
        // 0.5 and 1. Tall stacks two bills a layer and allows 100 layers, which makes its height
        // the limit that counts.
        LoadStation(R"(
            {"name": "Pile", "position": [0, 0, 0], "components": {"BoxTrigger": {"size": [2, 1, 2]}, "MoneyArea": {}}},
            {"name": "Other", "position": [1.5, 0, 0], "components": {"BoxTrigger": {"size": [2, 1, 2]},
             "MoneyArea": {"moneyCount": 0}}},
            {"name": "Tall", "position": [10, 0, 0], "components": {"BoxTrigger": {"size": [2, 1, 2]},
             "MoneyArea": {"moneyCount": 0, "raw": 2, "col": 1, "layers": 100}}})");
        pile = At<MoneyArea>("Stage/Pile");
        other = At<MoneyArea>("Stage/Other");
    }

    Ref<MoneyArea> pile;
    Ref<MoneyArea> other;
};

TEST_F(MoneyAreaTest, ANewPileHoldsTenBillsAndARestoreSetsTheCountExactly)
{
    EXPECT_EQ(pile->Money().Count(), 10);
    pile->SetMoneyCount(25);
    EXPECT_EQ(pile->Money().Count(), 25);
    // Three full layers of eight and one bill on the fourth, at the first place of the grid.
    const Item& last = *pile->Money().Last();
    EXPECT_THAT(last.Transform().LocalPosition(), IsNear(ItemGrid{4, 2}.Place(24, last)));
    EXPECT_FLOAT_EQ(last.Transform().LocalPosition().y, 3 * last.itemSizeY);

    // A count of zero does more than empty the pile: it also deactivates it, which later tests
    // have to undo before the player can stand on it.
    pile->SetMoneyCount(0);
    EXPECT_TRUE(pile->Money().IsEmpty());
    EXPECT_FALSE(pile->Owner().IsActive());
}

TEST_F(MoneyAreaTest, APaymentShowsItsBillsOneByOneAndAtLeastOne)
{
    pile->SetMoneyCount(0);
    pile->AddMoneyCount(5);
    EXPECT_TRUE(pile->Owner().IsActive()) << "a payment shows a hidden pile";
    Step();
    EXPECT_EQ(pile->Money().Count(), 1) << "the first bill comes at once";
    RunFor(0.3f);
    EXPECT_EQ(pile->Money().Count(), 5);
    EXPECT_FALSE(pile->IsAddMoney());

    // The amount is zero, but a payment shows at least one bill, so 5 become 6.
    pile->AddMoneyCount(0);
    RunFor(0.2f);
    EXPECT_EQ(pile->Money().Count(), 6) << "a payment below one bill still shows one";
}

TEST_F(MoneyAreaTest, APaymentDuringAnotherKeepsTheBillsStillToAppear)
{
    other->AddMoneyCount(5);
    // Four frames are enough for some bills but not all 5, which the two assertions confirm before
    // the test goes on.
    Step(4);
    const int shown = other->Money().Count();
    ASSERT_GT(shown, 0);
    ASSERT_LT(shown, 5);
    EXPECT_EQ(other->SavedMoneyCount(), 5) << "a save keeps the bills that have not appeared yet";

    // The second payment first puts down the rest of the 5, then starts on its own 3. The pile
    // thus shows 5 at once while already holding 5 + 3 = 8.
    other->AddMoneyCount(3);
    EXPECT_EQ(other->Money().Count(), 5) << "the waiting bills are put down at once";
    EXPECT_EQ(other->SavedMoneyCount(), 8);
    RunFor(0.5f);
    EXPECT_EQ(other->Money().Count(), 8);
    EXPECT_EQ(other->SavedMoneyCount(), 8);
}

TEST_F(MoneyAreaTest, CollectingAHundredBillsPaysEveryOneAndKeepsTheWallet)
{
    pile->SetMoneyCount(100);
    MoveTo(pile->Owner().Position());
    // At 0.4 s the pile is still paying out and holds the player; the flag must fall by itself
    // when the pile is empty, before the player walks off.
    RunFor(0.4f);
    EXPECT_TRUE(ThePlayer().isAreaEnter);
    RunFor(0.6f);
    EXPECT_TRUE(pile->Money().IsEmpty());
    EXPECT_EQ(Game().Money(), 100) << "every bill is worth one money unit";
    EXPECT_FALSE(ThePlayer().isAreaEnter) << "an emptied pile lets the player go";

    MoveTo(kAway);
    Step(3);
    EXPECT_EQ(Prefs::GetInt("Money"), 100) << "leaving the pile keeps the wallet";
    EXPECT_FALSE(pile->Owner().IsActive()) << "an empty pile hides when the player leaves";
}

TEST_F(MoneyAreaTest, APileShowsFiveLayersAtMostAndPaysEveryBillItHolds)
{
    // Gives the top edge of the highest bill above the pile's root, or 0 for an empty pile.
    const auto top = [](MoneyArea& area) {
        float highest = 0;
        for (const Ref<Item>& bill : area.Money())
            highest = std::max(highest, bill->Transform().LocalPosition().y + bill->itemSizeY);
        return highest;
    };
    // The default grid is 4 x 2 in 5 layers, 40 bills. A count of 39 is the last one below that
    // limit, and 1000 is far beyond it.
    pile->SetMoneyCount(39);
    EXPECT_EQ(pile->Money().Count(), 39) << "below what it can show, every bill shows";
    pile->SetMoneyCount(1000);
    EXPECT_EQ(pile->Money().Count(), 40) << "five layers of eight";
    EXPECT_EQ(pile->SavedMoneyCount(), 1000);
    pile->AddMoneyCount(37);
    RunFor(2.5f);
    EXPECT_EQ(pile->Money().Count(), 40);
    EXPECT_EQ(pile->SavedMoneyCount(), 1037) << "a full pile still counts what it is paid";

    // Whatever its layers, no pile stands taller than a person.
    MoneyArea& tall = At<MoneyArea>("Stage/Tall");
    // 500 bills at two a layer would need 250 layers, so the tallest height cuts the pile short.
    // The second bound keeps the cut from being too low: less than two bill heights may be left
    // unused.
    tall.SetMoneyCount(500);
    EXPECT_LE(top(tall), MoneyArea::kTallest);
    EXPECT_GT(top(tall), MoneyArea::kTallest - 2 * tall.Money().Last()->itemSizeY);
    EXPECT_EQ(tall.SavedMoneyCount(), 500);

    // The bills it does not show go first, at the pace of a pile that showed them all: it stays full meanwhile.
    MoveTo(pile->Owner().Position());
    RunFor(0.3f);
    // The wallet grows while the pile still shows 40, since the amount paid out so far comes from
    // the 997 bills that are not shown.
    EXPECT_EQ(pile->Money().Count(), 40);
    EXPECT_GT(Game().Money(), 0);
    RunFor(1);
    EXPECT_TRUE(pile->Money().IsEmpty());
    EXPECT_EQ(pile->SavedMoneyCount(), 0);
    EXPECT_EQ(Game().Money(), 1037) << "the wallet gets every bill the pile held";
    EXPECT_FALSE(ThePlayer().isAreaEnter);
    MoveTo(kAway);
    Step(3);
    EXPECT_EQ(Prefs::GetInt("Money"), 1037);

    // However much it holds, a pile is collected in the time of any other.
    tall.SetMoneyCount(100000000);
    MoveTo(tall.Owner().Position());
    RunFor(1);
    EXPECT_EQ(tall.SavedMoneyCount(), 0);
    EXPECT_EQ(Game().Money(), 1037 + 100000000);
}

TEST_F(MoneyAreaTest, ABillUnderAnotherShowsOnlyItsEdgesAndEveryBillLeavesThePileWhole)
{
    const Asset<Model> covered = Resources::Load<Model>("goods/bill_covered");
    const auto coveredCount = [&] {
        return std::ranges::count_if(pile->Money(), [&](const Ref<Item>& bill) {
            return bill->Owner().Get<ModelRenderer>()->Model() == covered;
        });
    };
    // Layers of eight: the bills with a bill above them are the first twelve of twenty.
    pile->SetMoneyCount(20);
    EXPECT_EQ(coveredCount(), 12);
    EXPECT_NE(pile->Money().Last()->Owner().Get<ModelRenderer>()->Model(), covered);
    pile->SetMoneyCount(17);
    EXPECT_EQ(coveredCount(), 9) << "those left on top show whole";

    MoveTo(pile->Owner().Position());
    RunFor(1);
    EXPECT_TRUE(pile->Money().IsEmpty());
    // Goes through the free objects of the item pools and picks out the bills by their BillLook
    // component, so other goods in the pools do not count.
    int free = 0;
    for (const ObjectPool& pool : Singletons::objectPoolManager->ItemObjectPool())
        for (const Object* bill : pool.FreeObjects())
            if (bill->Get<BillLook>())
            {
                ++free;
                EXPECT_NE(bill->Get<ModelRenderer>()->Model(), covered) << "a bill goes back to its pool whole";
            }
    // Without this lower limit the loop would also pass if no bill had gone back to a pool.
    EXPECT_GE(free, 17);
}

TEST_F(MoneyAreaTest, AQuitWhileBillsFlyToTheWalletKeepsThem)
{
    pile->SetMoneyCount(5);
    MoveTo(pile->Owner().Position());
    RunFor(0.2f);
    // Wallet and lying bills together are below 5 at this point, so the difference is in the air.
    // Quitting must credit it to the wallet and save that, while the bills still lying stay
    // uncollected.
    const int lying = pile->Money().Count();
    ASSERT_LT(Game().Money() + lying, 5) << "some bills are in the air";
    world->Quit();
    EXPECT_EQ(Game().Money() + lying, 5);
    EXPECT_EQ(Prefs::GetInt("Money"), Game().Money());
}

TEST_F(MoneyAreaTest, APlayerCollectsOnePileAtATime)
{
    pile->SetMoneyCount(50);
    other->SetMoneyCount(4);
    MoveTo(pile->Owner().Position());
    RunFor(0.1f);
    ASSERT_TRUE(pile->IsActiveTrigger());
    // Onto the overlap with the second pile while the first is still being collected.
    MoveTo({0.75f, 0, 0});
    RunFor(0.2f);
    EXPECT_FALSE(other->IsActiveTrigger()) << "the second pile waits for the first";
    EXPECT_EQ(other->Money().Count(), 4);
    RunFor(2);
    EXPECT_TRUE(pile->Money().IsEmpty());
    EXPECT_TRUE(other->Money().IsEmpty()) << "and starts once the first has let go";
    // The wallet ends at 50 + 4, so the wait cost neither pile a bill.
    EXPECT_EQ(Game().Money(), 54);
}

TEST_F(MoneyAreaTest, APileHiddenWhileItHoldsThePlayerLetsGo)
{
    // The pile is large enough to be still paying out, and so holding the player, when it is
    // hidden 0.1 s later.
    pile->SetMoneyCount(400);
    MoveTo(pile->Owner().Position());
    RunFor(0.1f);
    ASSERT_TRUE(ThePlayer().isAreaEnter);
    pile->Owner().SetActive(false);
    EXPECT_FALSE(ThePlayer().isAreaEnter) << "otherwise every other pile and pad would wait for good";

    other->SetMoneyCount(3);
    // The offset puts the player at x = 2, inside Other's trigger and clear of the first pile's.
    MoveTo(other->Owner().Position() + Vec3(0.5f, 0, 0));
    RunFor(1);
    EXPECT_TRUE(other->Money().IsEmpty());
}

TEST_F(MoneyAreaTest, BillsArriveWhileThePlayerStandsOnAnEmptyPile)
{
    other->SetMoneyCount(0);
    // Setting the count to zero hid the pile, so it is shown again to let the player stand on it
    // before a payment comes.
    other->Owner().SetActive(true);
    MoveTo(other->Owner().Position());
    RunFor(0.2f);
    // The player does not move after this, so the payment itself has to start the collecting.
    other->AddMoneyCount(6);
    RunFor(1);
    EXPECT_TRUE(other->Money().IsEmpty());
    EXPECT_EQ(Game().Money(), 6);
}

} // namespace
