/*
 * Checks the paid spot that opens the staff office, the office pad that shows the staff panel, and
 * the purchases made on the upgrade panels. The fixture puts the spot and the inactive office on
 * the same place, so a payment can open the office right under the player. Most tests set the
 * money, move the player onto the origin, let frames pass, and then read the wallet, the remaining
 * price, the active objects and the panel. Money is counted in units of ten per bill here, while
 * prices are in bills, so the two numbers differ by that factor.
 */
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "engine/triggers/box_trigger.h"
#include "engine/tween/tweens.h"
#include "framework/analytics/analytics_sender.h"
#include "game/areas/hr_upgrade_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/core/character_data.h"
#include "game/core/stage.h"
#include "game/interface/ui_manager.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;
using Quillet::Core::AnalyticsV2::AnalyticsSender;

namespace
{

/// The staff office's spot at the origin, its office pad on the same place, and the panel's prices.
std::string HROffice(int price)
{
    // Doubled braces come out of fmt as single ones; the one plain pair takes the price in bills.
    // The spot refers to the office as a sibling through "../HROffice", so both must stay under
    // the same parent.
    return fmt::format(R"(
      {{"name": "HRSpot", "components": {{"BoxTrigger": {{"size": [2, 1, 2]}},
        "HRUpgradeAreaOpenArea": {{"hrUpgradeArea": "../HROffice", "slide": "Gauge", "priceText": "Price",
                                  "createCost": [{{"itemType": "Money", "itemCount": {}}}]}}}},
       "children": [{{"name": "Gauge"}}, {{"name": "Price", "scale": 0.01, "components": {{"WorldCanvas": {{}},
                      "CanvasRect": {{"size": [200, 100]}}, "Label": {{}}}}}}]}},
      {{"name": "HROffice", "active": false, "components": {{"BoxTrigger": {{"size": [2, 1, 2]}},
                                                            "HRUpgradeArea": {{}}}}}})",
                       price);
}

class OfficeTest : public PadTest
{
protected:
    void LoadOffice(int price = 5)
    {
        // The price lists hold one entry per level to buy, so their length sets the maximum: a
        // single speed price for the player means that one purchase reaches "Max".
        assets.Write("design/test_worker_upgrade.json",
                     R"({"_workerSpeedUpgradePrice": [3, 6], "_workerCapacityUpgradePrice": [0],
                         "_workerEmployPrice": [4, 8]})");
        assets.Write("design/test_player_upgrade.json",
                     R"({"_playerSpeedUpgradePrice": [150], "_playerCapacityUpgradePrice": [2, 3],
                         "_playerPriceUpgradePrice": [5]})");
        // A bill is worth ten, so the default price of 5 takes 50 money.
        LoadPads(HROffice(price), 10);
        Stage& stage = At<Stage>("Stage");
        // The two upgrade tables are given to the stage by hand after the load, since the shared
        // scene names only the player data. Panels opened later read their prices from them.
        stage.workerUpgradeData = Resources::Find<WorkerUpgradeData>("test_worker_upgrade");
        stage.playerUpgradeData = Resources::Find<PlayerUpgradeData>("test_player_upgrade");
    }

    static HRUpgradeAreaOpenArea& Spot() { return At<HRUpgradeAreaOpenArea>("Stage/HRSpot"); }
    static UIManager& UI() { return *UIManager::Instance(); }
    // A null reference counts as not shown, so a check for false passes for an unset field too.
    static bool IsShown(const Ref<Object>& object) { return object && object->IsActiveInScene(); }
    static std::string Text(const Ref<Label>& label) { return std::string(label->Text()); }
    static std::string LastFunnelStep()
    {
        // An empty list gives an empty step, since back() needs at least one event.
        const auto& sent = AnalyticsSender::FunnelEvent().SentEvents();
        return sent.empty() ? "" : sent.back().eventLog;
    }
};

TEST_F(OfficeTest, PaysWithoutTheClaimOpensTheOfficeAndItsPanelAndTakesTheGuideSteps)
{
    LoadOffice();
    Game().SetMoney(50);
    // The office's tutorial step is the one from 15 to 16, so the index has to stand at 15 for the
    // opening to move it.
    Guide().SetGuideIndex(15);
    // Another pad holds the player: the office's spot takes payment all the same, and leaves the claim alone.
    ThePlayer().isAreaEnter = true;
    MoveTo(kZero);
    Step(2);
    EXPECT_TRUE(Spot().enterPlayer);
    RunFor(1.5f);

    EXPECT_EQ(Game().Money(), 0) << "five bills of ten";
    EXPECT_TRUE(ThePlayer().isAreaEnter);
    EXPECT_TRUE(IsActive("Stage/HROffice"));
    EXPECT_FALSE(IsActive("Stage/HRSpot"));
    EXPECT_FALSE(Spot().createCollider->IsEnabled());
    EXPECT_TRUE(IsShown(UI().hrUpgradeUI)) << "the panel opens with the office";
    EXPECT_EQ(LastFunnelStep(), "Step08");
    EXPECT_EQ(Guide().GuideIndex(), 16);
    EXPECT_EQ(Spot().curCost.Get(ItemType::Money), 0);
}

TEST_F(OfficeTest, MoneyThatLandsAfterTheWalletRanDryIsPaidWhileThePlayerStaysOnTheSpot)
{
    LoadOffice(8);
    // Thirty money is three bills of the eight, which leaves 5. The 50 added later is exactly
    // those five bills, so price and wallet both end at zero without the player moving.
    Game().SetMoney(30);
    MoveTo(kZero);
    RunFor(1.5f);
    ASSERT_EQ(Spot().curCost.Get(ItemType::Money), 5);

    Game().AddMoney(50);
    RunFor(1.5f);
    EXPECT_EQ(Spot().curCost.Get(ItemType::Money), 0);
    EXPECT_EQ(Game().Money(), 0);
    EXPECT_TRUE(IsActive("Stage/HROffice"));
}

TEST_F(OfficeTest, RestoresAPartPaymentAndAFinishedOfficeWithoutItsShow)
{
    LoadOffice(8);
    CostMap part;
    // The map holds what is left to pay, not what was paid: 2 of 8 bills remain, so the text reads
    // 2 × 10 = 20 and the gauge stands at 1.6 × 6 / 8 = 1.2.
    part.Set(ItemType::Money, 2);
    Spot().SetPrice(part);
    EXPECT_EQ(Text(Spot().priceText), "20");
    EXPECT_FLOAT_EQ(Spot().slide->LocalScale().y, 1.6f * 6 / 8);
    EXPECT_TRUE(Spot().createCollider->IsEnabled());

    CostMap none;
    none.Set(ItemType::Money, 0);
    Spot().SetPrice(none);
    EXPECT_TRUE(IsActive("Stage/HROffice"));
    EXPECT_FALSE(IsActive("Stage/HRSpot"));
    EXPECT_FALSE(IsShown(UI().hrUpgradeUI)) << "a restore opens no panel";
}

TEST_F(OfficeTest, TheOfficePadOpensThePanelWhileThePlayerStandsOnIt)
{
    LoadOffice();
    // The office is switched on directly, without a payment, so the panel can only come from the
    // pad itself. The second visit shows that closing the panel leaves the pad able to open it
    // again.
    Scene::Find("Stage/HROffice")->SetActive(true);
    Step();
    for (int visit = 0; visit < 2; ++visit)
    {
        MoveTo(kZero);
        Step(2);
        EXPECT_TRUE(IsShown(UI().hrUpgradeUI));
        MoveTo(kAway);
        Step(2);
        EXPECT_FALSE(IsShown(UI().hrUpgradeUI));
    }
}

TEST_F(OfficeTest, APlayerWhoStandsOnAPadThroughAHoldIsTakenOnceItEnds)
{
    struct Hold
    {
        const char* name;
        // The lambdas capture nothing and so convert to plain function pointers; they can do so
        // because the fixture's accessors are static.
        void (*set)(bool);
    };
    const Hold holds[] = {
        {"loading", [](bool on) { Game().isLoading = on; }},
        {"camera move",
         [](bool on) {
             // A camera away from the player is in following mode but not following at the moment.
             // Both flags are changed together, and releasing the hold turns the mode off again,
             // as the fixture left it.
             FollowCamera::Instance()->IsFollowingMode = on;
             FollowCamera::Instance()->following = !on;
         }},
        {"stage change", [](bool on) { Game().SetStageChangeWait(on); }},
    };
    LoadOffice();
    // A restart on the unlock pad with the money for it: the payment waits for the load, then runs.
    Game().SetMoney(50);
    // The load clears this flag, so it has to be set again afterwards and before the player
    // arrives.
    Game().isLoading = true;
    MoveTo(kZero);
    RunFor(1);
    EXPECT_EQ(Spot().curCost.Get(ItemType::Money), 5);
    Game().isLoading = false;
    RunFor(2);
    ASSERT_TRUE(IsActive("Stage/HROffice"));
    MoveTo(kAway);
    RunFor(2);

    // In each round the player steps on during the hold and does not move when it ends. The panel
    // must therefore open for a player already standing there, without a new entry. Stepping away
    // closes it, which readies the next round.
    for (const Hold& hold : holds)
    {
        hold.set(true);
        MoveTo(kZero);
        RunFor(0.5f);
        EXPECT_FALSE(IsShown(UI().hrUpgradeUI)) << hold.name;
        hold.set(false);
        Step(3);
        EXPECT_TRUE(IsShown(UI().hrUpgradeUI)) << hold.name;
        MoveTo(kAway);
        Step(3);
        EXPECT_FALSE(IsShown(UI().hrUpgradeUI)) << hold.name;
    }
}

TEST_F(OfficeTest, AnOfficeOpenedUnderThePlayerShowsItsPanelOnceWhenTheCameraIsBack)
{
    LoadOffice();
    FollowCamera& camera = *FollowCamera::Instance();
    // The fixture leaves following mode off; this test needs the camera's trip to the new office.
    camera.IsFollowingMode = true;
    Game().SetMoney(50);
    MoveTo(kZero);
    // The frame limit keeps a panel that never shows from looping forever; the assertion after the
    // loop then reports it.
    for (int frame = 0; frame < 600 && !IsShown(UI().hrUpgradeUI); ++frame)
        Step();
    ASSERT_TRUE(IsShown(UI().hrUpgradeUI)) << "shown when the camera reaches the office";
    ASSERT_FALSE(camera.following);
    for (int frame = 0; frame < 600 && !camera.following; ++frame)
        Step();
    ASSERT_TRUE(camera.following);

    // The pad, held off during the camera's visit, now hears of the player: the panel stays as it is, its cards not
    // popping in a second time.
    Step(3);
    EXPECT_TRUE(IsShown(UI().hrUpgradeUI));
    // Opening the panel again would start the card's pop tween anew, so a card at rest shows that
    // it was opened just once.
    EXPECT_FALSE(Tweens::IsTweening(*Scene::Find("Interface/Upgrades/HRPanel/Employ")));
}

TEST_F(OfficeTest, AnOfficeBuiltAfterThePlayerHasLeftOpensNoPanel)
{
    LoadOffice();
    Game().SetMoney(50);
    MoveTo(kZero);
    // Stops on the first frame with the office active, so the player can leave while the camera is
    // still out.
    for (int frame = 0; frame < 600 && !IsActive("Stage/HROffice"); ++frame)
        Step();
    ASSERT_TRUE(IsActive("Stage/HROffice"));
    // Off the pad before the camera is back: nothing would close a panel that opened now.
    MoveTo(kAway);
    RunFor(4);
    EXPECT_FALSE(IsShown(UI().hrUpgradeUI));
}

TEST_F(OfficeTest, ABuyChecksEverythingBeforeItTakesTheMoney)
{
    LoadOffice();
    UIManager& ui = UI();
    ui.PlayerUpgradeUIOpen();
    RunFor(0.5f); // the cards pop in, and take no purchase meanwhile
    // 150 bills of ten read 1.5K; the player has less.
    EXPECT_EQ(Text(ui.playerSpeedUpgrade.priceText), "1.5K");
    EXPECT_TRUE(IsShown(ui.playerSpeedUpgrade.disableButton));
    // One short of the 1500 that 150 bills cost, so the purchase must leave both the wallet and
    // the level alone. With 1600 it goes through and leaves 100.
    Game().SetMoney(1499);
    ui.PlayerSpeedUpgradePurchase();
    EXPECT_EQ(Game().Money(), 1499);
    EXPECT_EQ(Game().PlayerMoveSpeedLevel(), 0);

    Game().SetMoney(1600);
    ui.PlayerSpeedUpgradePurchase();
    EXPECT_EQ(Game().Money(), 100);
    EXPECT_EQ(Game().PlayerMoveSpeedLevel(), 1);
    EXPECT_EQ(Text(ui.playerSpeedUpgrade.priceText), "Max");
    EXPECT_TRUE(IsShown(ui.playerSpeedUpgrade.maxButton));
    EXPECT_TRUE(IsShown(ui.playerSpeedUpgrade.adMaxButton));
    const auto& sunk = AnalyticsSender::ResourceEvent().SentEvents();
    ASSERT_FALSE(sunk.empty());
    EXPECT_EQ(sunk.back().itemId, "Player_Speed");
    EXPECT_EQ(sunk.back().amount, 150) << "the price in bills";

    // At the maximum neither money nor an ad buys anything more.
    Game().SetMoney(5000);
    // The ad path is tried both ways: with NoRewardADS set the level must not move, and with it
    // cleared no ad screen may come up.
    Game().NoRewardADS = true;
    ui.PlayerSpeedUpgradePurchase();
    ui.PlayerSpeedUpgradeAD();
    EXPECT_EQ(Game().PlayerMoveSpeedLevel(), 1);
    EXPECT_EQ(Game().Money(), 5000);
    Game().NoRewardADS = false;
    ui.PlayerSpeedUpgradeAD();
    EXPECT_FALSE(IsShown(ui.adScreenGuard)) << "no ad is asked for";
}

TEST_F(OfficeTest, TheStaffPanelWaitsForAHireAndAFreeLevelCostsNothing)
{
    LoadOffice();
    UIManager& ui = UI();
    Game().SetMoney(1000);
    ui.HRUpgradeUIOpen();
    RunFor(0.5f);
    EXPECT_TRUE(IsShown(ui.workerCapacityUpgrade.disableButton)) << "nobody to train yet";
    EXPECT_TRUE(IsShown(ui.workerCapacityUpgrade.adDisableButton));
    // No worker stands in this stage: hiring is at its end.
    EXPECT_EQ(Text(ui.workerEmploy.priceText), "Max");
    ui.WorkerEmployPurchase();
    ui.WorkerEmployAD();
    EXPECT_EQ(Game().WorkerCount(), 0);
    EXPECT_EQ(Game().Money(), 1000);

    EXPECT_NE(Text(ui.workerCapacityUpgrade.priceText), "0") << "a price of nothing reads as free";
    // The method is called directly rather than through a button, so the purchase goes through
    // although the disabled button is showing. The capacity price is 0, so the level rises, the
    // wallet stays at 1000 and the event reports an amount of 0.
    ui.WorkerCapacityUpgradePurchase();
    EXPECT_EQ(Game().WorkerMaxCountLevel(), 1);
    EXPECT_EQ(Game().Money(), 1000);
    EXPECT_EQ(AnalyticsSender::ResourceEvent().SentEvents().back().amount, 0);
}

} // namespace
