/*
 * Checks how a pad takes its price from a player who stands on it, using a spot that opens a door.
 * Each test loads the pad, fills the wallet or the stack, moves the player and then compares the
 * remaining price, the wallet and the objects switched on or off. The cases cover a wallet that
 * runs dry, money arriving during and after a payment run, leaving and returning, a pad hidden in
 * mid-run, and prices restored through SetPrice. Timing matters throughout: a bill comes off the
 * price when it is paid, but its flight lands later, and the door waits for the last one to land.
 */
#include "engine/canvas/label.h"
#include "game/areas/door_create_area.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;

namespace
{

class PayAreaTest : public PadTest
{
protected:
    // Looked up on every call instead of being kept, so it also holds in tests that load the scene
    // more than once.
    DoorCreateArea& Spot() { return At<DoorCreateArea>("Stage/DoorSpot"); }
    int Remaining() { return Spot().curCost.Get(ItemType::Money); }
    std::string PriceText() { return At<Label>("Stage/DoorSpot/Price").Text(); }
};

} // namespace

TEST_F(PayAreaTest, TakesTheWalletBillByBillAndOpensTheDoor)
{
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 5}])"));
    EXPECT_EQ(PriceText(), "5");
    Game().SetMoney(5);
    // The door's tutorial step is the one from 1 to 2, so the index has to stand at 1 for the
    // opening to move it.
    Guide().SetGuideIndex(1);

    MoveTo(kZero);
    Step(2);
    EXPECT_TRUE(Spot().enterPlayer);
    EXPECT_TRUE(ThePlayer().isAreaEnter);
    // Five bills that the player can afford take half a second, a tenth each.
    RunFor(0.25f);
    // A quarter of a second falls inside the half-second run, so some of the bills must be gone
    // but not the whole price. Taking the sum in one go would fail one of these two checks.
    EXPECT_GT(Remaining(), 0);
    EXPECT_LT(Remaining(), 5);
    RunFor(0.3f);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_EQ(Game().Money(), 0);

    // The last bill lands, the gauge fills, and the door stands.
    RunFor(0.4f);
    EXPECT_TRUE(IsActive("Stage/Door"));
    EXPECT_FALSE(IsActive("Stage/Block"));
    EXPECT_FALSE(IsActive("Stage/DoorSpot"));
    EXPECT_FALSE(ThePlayer().isAreaEnter);
    EXPECT_EQ(Guide().GuideIndex(), 2) << "the door's tutorial step is done";
}

TEST_F(PayAreaTest, PaysWhatThePlayerHasAndAPartBillCountsWhole)
{
    struct Case
    {
        int moneyUnit, money, price;
        int moneyLeft, remaining;
    };
    // In the first case 150 money at 100 per bill is one and a half bills: it pays two of the
    // three, leaving no money and one bill to pay. In the second, three bills of ten leave 7.
    const Case cases[] = {
        {100, 150, 3, 0, 1}, // a half bill pays a whole one
        {1, 3, 10, 0, 7},
        {10, 0, 4, 0, 4}, // nothing to pay with: the run ends at once
    };
    for (const Case& test : cases)
    {
        LoadPads(DoorSpot(fmt::format(R"([{{"itemType": "Money", "itemCount": {}}}])", test.price)), test.moneyUnit);
        Game().SetMoney(test.money);
        MoveTo(kZero);
        RunFor(1.5f);
        EXPECT_EQ(Game().Money(), test.moneyLeft) << test.money;
        EXPECT_EQ(Remaining(), test.remaining) << test.money;
        EXPECT_FALSE(ThePlayer().isAreaEnter) << "the run gives the player back";
        // The player still stands at the origin, so the pad drops its claim because the run has
        // ended and not because he left.
        EXPECT_TRUE(Spot().enterPlayer == false);
    }
}

TEST_F(PayAreaTest, SteppingOffAndOnAgainPaysThroughOneRunAndNeverWithoutMoney)
{
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 40}])"));
    Game().SetMoney(10);
    MoveTo(kZero);
    Step(4);
    // Each quick return could start a second run beside the first. With two runs at work the bills
    // taken and the price paid could drift apart; ten bills must bring 40 down to exactly 30.
    for (int visit = 0; visit < 5; ++visit)
    {
        MoveTo(kAway);
        Step();
        MoveTo(kZero);
        Step(2);
    }
    RunFor(2);
    EXPECT_EQ(Game().Money(), 0);
    EXPECT_EQ(Remaining(), 30) << "ten bills paid exactly ten bills";
}

TEST_F(PayAreaTest, ASmallPadPopsFromItsOwnScaleAndStaysSmallAfterAVisit)
{
    // Half size: its trigger reaches half a metre from its middle.
    std::string pads = DoorSpot(R"([{"itemType": "Money", "itemCount": 40}])");
    // The 19 is the length of the searched text, from the opening quote to the comma. The first
    // match is the spot itself, and only x and z are halved.
    pads.replace(pads.find(R"("name": "DoorSpot",)"), 19, R"("name": "DoorSpot", "scale": [0.5, 1, 0.5],)");
    LoadPads(pads);
    const Engine::Object& pad = *Scene::Find("Stage/DoorSpot");

    MoveTo(kZero);
    Step(2);
    RunFor(0.5f);
    // The pad grows by a fifth of its own scale, 0.5 × 1.2 = 0.6, and its height stays at 1.
    EXPECT_THAT(pad.LocalScale(), IsNear(Vec3(0.6f, 1, 0.6f))) << "it grows while he stands on it";
    MoveTo(kAway);
    Step();
    RunFor(0.5f);
    EXPECT_THAT(pad.LocalScale(), IsNear(Vec3(0.5f, 1, 0.5f))) << "and comes back to its own size";

    // Where a full-size pad would reach him, this one does not, and keeps its hands off the wallet.
    Game().SetMoney(10);
    // The full-size box reaches 1 from its middle, so the player's body at 1.1 would still touch
    // it; the half-size box ends at 0.5.
    MoveTo({1.1f, 0, 0});
    Step(2);
    RunFor(1);
    EXPECT_EQ(Game().Money(), 10);
    EXPECT_EQ(Remaining(), 40);
}

TEST_F(PayAreaTest, BillsThatLandWhileThePlayerStandsThereArePaidInTheSameRun)
{
    // As the last flights from a pile just left do: the run began with four bills.
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 10}])"));
    Game().SetMoney(4);
    MoveTo(kZero);
    RunFor(0.2f);
    // Four bills would bring the price down to 6, so a value above 6 proves that the first run is
    // still going when the next money arrives.
    ASSERT_GT(Remaining(), 6);
    Game().AddMoney(6);
    RunFor(2);
    EXPECT_EQ(Remaining(), 0);
    EXPECT_EQ(Game().Money(), 0);
    EXPECT_TRUE(IsActive("Stage/Door"));
}

TEST_F(PayAreaTest, BillsThatLandAfterTheWalletRanDryArePaidToAPlayerWhoStaysAndKeptByOneWhoLeft)
{
    // The run took the four bills he came with and gave him back; the rest of the pile's flights land later.
    for (const bool staysOn : {true, false})
    {
        SCOPED_TRACE(staysOn ? "stays on the pad" : "has stepped off");
        LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 10}])"));
        Game().SetMoney(4);
        MoveTo(kZero);
        RunFor(1.5f);
        // The four bills he brought leave 6 to pay, the same number that is added below. A player
        // who stays therefore opens the door, and one who left keeps all six.
        ASSERT_EQ(Remaining(), 6);
        EXPECT_FALSE(ThePlayer().isAreaEnter) << "the run that emptied the wallet gives the player back";
        if (!staysOn)
        {
            MoveTo(kAway);
            Step(2);
        }

        Game().AddMoney(6);
        RunFor(2);
        EXPECT_EQ(Remaining(), staysOn ? 0 : 6);
        EXPECT_EQ(Game().Money(), staysOn ? 0 : 6);
        EXPECT_EQ(IsActive("Stage/Door"), staysOn);
        EXPECT_FALSE(ThePlayer().isAreaEnter);
    }
}

TEST_F(PayAreaTest, ACarriedItemPaysFromTheTopOfTheStack)
{
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 2}, {"itemType": "Coffee", "itemCount": 2}])"));
    // Each kind in the price gets its own line, in the order of the list.
    EXPECT_EQ(PriceText(), "2\n2");
    Game().SetMoney(5);
    Carry(ItemType::Coffee, 3);
    MoveTo(kZero);
    // Stops as soon as the wallet falls from 5 to 3, the moment the two bills are paid, so the
    // checks see the state before the first coffee goes. The frame limit ends the loop if that
    // never happens.
    for (int frame = 0; frame < 60 && Game().Money() > 3; ++frame)
        Step();
    EXPECT_EQ(Spot().curCost.Get(ItemType::Money), 0);
    EXPECT_EQ(Spot().curCost.Get(ItemType::Coffee), 2) << "all the bills go before the first coffee";
    RunFor(1.5f);
    EXPECT_EQ(Spot().curCost.Get(ItemType::Coffee), 0);
    EXPECT_EQ(ThePlayer().GetItems().Count(), 1);
    EXPECT_EQ(Game().ItemCount().Get(ItemType::Coffee), 1);
    EXPECT_EQ(Game().Money(), 3);
    EXPECT_TRUE(IsActive("Stage/Door"));
}

TEST_F(PayAreaTest, APadHiddenUnderThePlayerGivesThePlayerBack)
{
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 50}])"));
    Game().SetMoney(10);
    MoveTo(kZero);
    Step(3);
    ASSERT_TRUE(ThePlayer().isAreaEnter);
    Scene::Find("Stage/DoorSpot")->SetActive(false);
    // Checked without a step in between: the pad has to let go of the player within the SetActive
    // call, since a hidden pad may get no further update.
    EXPECT_FALSE(ThePlayer().isAreaEnter);
    EXPECT_FALSE(Spot().enterPlayer);
}

TEST_F(PayAreaTest, AQuitWhileTheLastBillFliesStillEndsItsTutorialStep)
{
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 1}])"));
    Game().SetMoney(1);
    Guide().SetGuideIndex(1);
    MoveTo(kZero);
    // Three frames are enough to take the single bill off the price but not for it to land, so the
    // quit falls between payment and finish.
    Step(3);
    ASSERT_EQ(Remaining(), 0);
    ASSERT_EQ(Guide().GuideIndex(), 1) << "the bill is still in the air";
    world->Quit();
    EXPECT_EQ(Guide().GuideIndex(), 2);
    // Gives the interrupted flight time to land, which would move the guide to 3 if the finish
    // could run twice.
    RunFor(1);
    EXPECT_EQ(Guide().GuideIndex(), 2) << "and only once";
}

TEST_F(PayAreaTest, ARestoreFinishesQuietlyOrShowsThePaidShare)
{
    LoadPads(DoorSpot(R"([{"itemType": "Money", "itemCount": 8}])"));
    // Two of eight bills remain, so six are paid and the gauge stands at 1.6 × 6 / 8 = 1.2.
    Spot().SetPrice({{ItemType::Money, 2}});
    EXPECT_EQ(PriceText(), "2");
    EXPECT_FLOAT_EQ(Scene::Find("Stage/DoorSpot/Gauge")->LocalScale().y, 1.6f * 6 / 8);
    EXPECT_TRUE(IsActive("Stage/DoorSpot"));

    Guide().SetGuideIndex(1);
    // A remaining price of zero finishes the spot within this call: no frame runs before the
    // checks, and the tutorial step is taken here too.
    Spot().SetPrice({{ItemType::Money, 0}});
    EXPECT_TRUE(IsActive("Stage/Door"));
    EXPECT_FALSE(IsActive("Stage/Block"));
    EXPECT_FALSE(IsActive("Stage/DoorSpot"));
    EXPECT_EQ(Guide().GuideIndex(), 2);
}
