/*
 * Checks the pad that raises a station's grade, for money or for a watched ad. The fixture writes
 * a design file with prices and tuning, loads a node with its station, grade models and pad, and
 * Build then sets a grade, which brings the pad up with the price of the next one. From there the
 * tests pay, hold the pad in ad mode or restore a saved price, and follow the result through the
 * node's grade, the pad's remaining cost and its gauges. A grade counts from the moment its last
 * bill is paid, while the bill's flight ends later.
 */
#include "engine/animation/animator.h"
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/label.h"
#include "engine/sprites/sprite.h"
#include "game/areas/upgrade_area.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/node.h"
#include "tests/game/areas/pad_test.h"

using namespace Engine;

namespace
{

/// A station node of `kind` at (0, 0, 4) with three grade models, and its upgrade pad at the origin with both
/// gauges, the price and the ad icon.
std::string StationWithPad(std::string_view kind, std::string_view station)
{
    // The numbered placeholders let one argument serve several places: {1} names both the node's
    // station field and, with "Data" added, its design field, while {0} completes the node's type.
    // Any kind other than "Counter" gets the coffee machine's template.
    return fmt::format(R"(
      {{"name": "Node", "position": [0, 0, 4], "components": {{"{0}Node": {{
          "{1}": "Station", "{1}Data": "test_station", "createObject": "Station",
          "upgradeArea": "/Stage/Upgrade", "gradeObjects": ["Grade0", "Grade1", "Grade2"]}}}},
       "children": [{{"name": "Station", "template": "stations/{2}", "active": false}},
                    {{"name": "Grade0", "active": false}}, {{"name": "Grade1", "active": false}},
                    {{"name": "Grade2", "active": false}}]}},
      {{"name": "Upgrade", "active": false, "components": {{"BoxTrigger": {{"size": [2, 1, 2]}},
        "UpgradeArea": {{"_node": "/Stage/Node", "slide": "Gauge", "priceText": "Price", "costObject": "Price",
                         "adObject": "Ad", "adSlide": "AdGauge"}}}},
       "children": [{{"name": "Gauge", "scale": [1.6, 0, 1]}}, {{"name": "AdGauge", "scale": [1.6, 0, 1]}},
                    {{"name": "Ad", "active": false}},
                    {{"name": "Price", "scale": 0.01, "components": {{"WorldCanvas": {{}},
                      "CanvasRect": {{"size": [200, 100]}}, "Label": {{}}}}}}]}})",
                       kind, station, kind == "Counter" ? "counter" : "coffee_machine");
}

class UpgradeAreaTest : public PadTest
{
protected:
    void Load(std::string_view kind = "CoffeeMachine", std::string_view station = "coffeeMachine")
    {
        // Counters and machines read different fields, so only the matching ones are written. The
        // text goes into the format below as an argument, so its braces need no doubling.
        const std::string_view tuning = kind == "Counter" ? R"("_workerSellTimer": [1.5, 1.5, 1])"
                                                          : R"("_delay": [2, 2, 2], "_maxValue": [6, 6, 6])";
        // The entry at an index is the price of reaching that grade. A station at grade 0 thus
        // asks 9 on its pad and one at grade 1 asks 20; the 3 is never asked there.
        assets.Write("design/test_station.json", fmt::format(R"({{
            "cost": [{{"cost": [{{"itemType": "Money", "itemCount": 3}}]}}, {{"cost": [{{"itemType": "Money", "itemCount": 9}}]}},
                     {{"cost": [{{"itemType": "Money", "itemCount": 20}}]}}], {}}})",
                                                             tuning));
        // Comes after the design file is written, because the node refers to it by name.
        LoadPads(StationWithPad(kind, station));
    }

    Node& TheNode() { return At<Node>("Stage/Node"); }
    UpgradeArea& Pad() { return At<UpgradeArea>("Stage/Upgrade"); }
    std::string PriceText() { return std::string(At<Label>("Stage/Upgrade/Price").Text()); }
    float Gauge(std::string_view name = "Gauge")
    {
        return Scene::Find(fmt::format("Stage/Upgrade/{}", name))->LocalScale().y;
    }
    /// Puts the station up at `grade`, which shows the pad, and lets it settle.
    void Build(int grade)
    {
        TheNode().SetGrade(grade);
        Step();
    }
};

} // namespace

TEST_F(UpgradeAreaTest, PayingTheLastBillRaisesTheGradeOnceAndPricesTheNext)
{
    Load();
    Build(0);
    ASSERT_TRUE(IsActive("Stage/Upgrade"));
    EXPECT_EQ(PriceText(), "9");
    // Thirty covers the 9 for grade 1 and leaves 21, which would also cover the 20 for grade 2.
    // The pad has to stop by itself after one grade, and not for lack of money.
    Game().SetMoney(30);
    MoveTo(kZero);
    RunFor(1.5f);
    EXPECT_EQ(TheNode().grade, 1);
    EXPECT_EQ(At<CoffeeMachine>("Stage/Node/Station").Level(), 1);
    EXPECT_FALSE(IsActive("Stage/Node/Grade0"));
    EXPECT_TRUE(IsActive("Stage/Node/Grade1"));
    EXPECT_EQ(PriceText(), "20");
    EXPECT_EQ(Pad().upgradeCost.Get(ItemType::Money), 20);
    EXPECT_FLOAT_EQ(Gauge(), 0);
    EXPECT_FALSE(ThePlayer().isAreaEnter);
    EXPECT_EQ(Game().Money(), 21) << "a player who stays on the pad pays nothing toward the next grade";
}

TEST_F(UpgradeAreaTest, TheLastGradeHidesThePadAndGivesThePlayerBack)
{
    Load();
    // At grade 1 only the last of the three grades is left to buy, and the wallet holds exactly
    // its price of 20.
    Build(1);
    Game().SetMoney(20);
    MoveTo(kZero);
    RunFor(3);
    EXPECT_EQ(TheNode().grade, 2);
    EXPECT_FALSE(IsActive("Stage/Upgrade"));
    EXPECT_FALSE(ThePlayer().isAreaEnter);
}

TEST_F(UpgradeAreaTest, TheGradeIsCountedAsSoonAsItsLastBillIsPaid)
{
    // A save while the last bill is in the air must not hold a price paid off with the old grade.
    Load();
    Build(0);
    Game().SetMoney(9);
    MoveTo(kZero);
    // Stops on the frame in which the remaining price reaches zero, before the last bill lands.
    // The frame limit ends the loop if payment stalls, and the assertion below reports it.
    for (int frame = 0; frame < 200 && Pad().upgradeCost.Get(ItemType::Money) > 0; ++frame)
        Step();
    ASSERT_EQ(Pad().upgradeCost.Get(ItemType::Money), 0);
    EXPECT_EQ(TheNode().grade, 1);
    // Restored from that very moment, the pad asks the price of the grade after.
    Pad().SetPrice(Pad().upgradeCost);
    EXPECT_EQ(Pad().upgradeCost.Get(ItemType::Money), 20);
    EXPECT_EQ(PriceText(), "20");
    EXPECT_FLOAT_EQ(Gauge(), 0);
}

TEST_F(UpgradeAreaTest, ARestoreShowsWhatRemainsOfTheGradeThatStands)
{
    struct Case
    {
        CostMap saved;
        int remaining = 0;
        float gauge = 0;
    };
    // The station stands at grade 1, so the full price is 20. With 10 left, half is paid and the
    // gauge shows 1.6 × 10 / 20 = 0.8. A zero belongs to a grade already counted, so the pad asks
    // the full 20 again with an empty gauge. In the last case the coffee is dropped and the
    // missing money counts as paid, which ends the same way.
    const Case cases[] = {
        {{{ItemType::Money, 10}}, 10, 0.8f},
        {{{ItemType::Money, 0}}, 20, 0},
        // A kind the price lacks is left out; a kind the map lacks counts as paid.
        {{{ItemType::Coffee, 4}}, 20, 0},
    };
    Load();
    Build(1);
    for (const Case& c : cases)
    {
        Pad().SetPrice(c.saved);
        EXPECT_EQ(Pad().upgradeCost.Get(ItemType::Money), c.remaining);
        EXPECT_EQ(PriceText(), std::to_string(c.remaining));
        EXPECT_NEAR(Gauge(), c.gauge, 1e-5f);
    }
}

TEST_F(UpgradeAreaTest, ThePriceFollowsTheGradeThatTheStationStandsAt)
{
    Load();
    Build(0);
    EXPECT_EQ(Pad().upgradeCost.Get(ItemType::Money), 9);
    // The grade is set on the node without any payment, so the pad has to take its new price from
    // the node.
    Build(1);
    EXPECT_EQ(Pad().upgradeCost.Get(ItemType::Money), 20) << "a station raised from outside sells its next grade";
}

TEST_F(UpgradeAreaTest, AFullAdHoldGrantsTheGradeAndDropsWhatWasPaid)
{
    Load();
    // With this set, a full hold earns the grade without an ad being shown; the next test leaves
    // it off and earns nothing.
    Game().NoRewardADS = true;
    Build(0);
    // Leaves 4 of the 9 bills to pay, so five count as paid. Once the ad grants the grade, the pad
    // must ask the whole 20, with no credit for those five.
    Pad().SetPrice({{ItemType::Money, 4}});
    Pad().ShowAdMode(true);
    MoveTo(kZero);
    RunFor(1.5f);
    MoveTo(kAway);
    RunFor(0.3f);
    EXPECT_EQ(TheNode().grade, 0) << "leaving before the gauge is full asks for no ad";
    EXPECT_FLOAT_EQ(Gauge("AdGauge"), 0);

    MoveTo(kZero);
    // Together with the first visit this makes three seconds on the pad, longer than a full hold
    // needs. The grade staying at 0 shows that the first visit's share was lost. One more second
    // makes 2.5 in a row, which is enough.
    RunFor(1.5f);
    EXPECT_EQ(TheNode().grade, 0) << "the hold starts again from the beginning";
    RunFor(1);
    EXPECT_EQ(TheNode().grade, 1);
    EXPECT_EQ(Pad().upgradeCost.Get(ItemType::Money), 20);
    // The grade comes before the pad has left ad mode; this wait lets it go back to showing its
    // price.
    RunFor(0.5f);
    EXPECT_FALSE(Pad().IsADArea());
    EXPECT_FALSE(Pad().adCharge);
    EXPECT_TRUE(IsActive("Stage/Upgrade/Price"));
    EXPECT_FALSE(IsActive("Stage/Upgrade/Ad"));
}

TEST_F(UpgradeAreaTest, AnAdNotEarnedGrantsNothingAndKeepsAdMode)
{
    Load();
    Build(0);
    Pad().ShowAdMode(true);
    MoveTo(kZero);
    // As long as the hold that earned the grade in the test above, so the gauge fills and the ad
    // is asked for, but no reward follows.
    RunFor(2.5f);
    EXPECT_EQ(TheNode().grade, 0);
    EXPECT_TRUE(Pad().adCharge);
    EXPECT_TRUE(Pad().IsADArea());
    MoveTo(kAway);
    RunFor(0.3f);
    // A full gauge is 1.6 high. Leaving early empties it, but once the ad has been asked for,
    // leaving must not.
    EXPECT_GT(Gauge("AdGauge"), 1.5f) << "an ad already asked for keeps the gauge full";
}

TEST_F(UpgradeAreaTest, HiringTheCashierShowsTheClerkAndTakesTheTutorialStepBeforeTheSave)
{
    Load("Counter", "counter");
    Build(0);
    // Hiring the cashier is the tutorial step from 13 to 14, so the index has to stand at 13.
    Guide().SetGuideIndex(13);
    Game().SetMoney(9);
    MoveTo(kZero);
    // Ends with the last bill paid but still in the air, so the guide's step is checked before the
    // clerk appears. The second that follows covers the landing and the clerk's arrival.
    for (int frame = 0; frame < 200 && Pad().upgradeCost.Get(ItemType::Money) > 0; ++frame)
        Step();
    EXPECT_EQ(Guide().GuideIndex(), 14) << "the step goes with the grade, in the same save";
    RunFor(1);
    EXPECT_TRUE(IsActive("Stage/Node/Station/Clerk"));
    EXPECT_TRUE(At<Counter>("Stage/Node/Station").HasClerk());
    EXPECT_TRUE(At<Animator>("Stage/Node/Station/Board").GetBool("On"));
}

TEST_F(UpgradeAreaTest, ThePadShowsWhatTheNextGradeBringsBadgedAsAnUpgrade)
{
    // Written here instead of through Load, since this test needs the sprites as well. "bolt"
    // occurs once, under upgrade1 of the second entry, so seeing it at grade 1 settles both the
    // entry and the field the pad reads.
    assets.Write("design/test_station.json", R"({
        "cost": [{"cost": [{"itemType": "Money", "itemCount": 3}]}, {"cost": [{"itemType": "Money", "itemCount": 9}]},
                 {"cost": [{"itemType": "Money", "itemCount": 20}]}],
        "_upgradeSprite": [{"upgrade0": "cup", "upgrade1": "cup"}, {"upgrade0": "cup", "upgrade1": "bolt"}, {}],
        "_delay": [2, 2, 2], "_maxValue": [6, 6, 6]})");
    std::string scene = StationWithPad("CoffeeMachine", "coffeeMachine");
    const std::string ad = R"({"name": "Ad", "active": false},)";
    // Puts a face with an icon and a badge behind the pad's ad object. The text sought must match
    // StationWithPad's output to the letter, trailing comma included; without a match, find gives
    // npos and replace throws.
    scene.replace(scene.find(ad), ad.size(), ad + R"({"name": "Face", "children": [{"name": "Icon", "active": false,
        "components": {"WorldCanvas": {}, "CanvasRect": {"size": 80}, "CanvasImage": {}},
        "children": [{"name": "Badge", "active": false}]}]},)");
    LoadPads(scene);
    // Reads the sprite anew on each call, because the icon changes with every grade built.
    const auto icon = [] { return At<CanvasImage>("Stage/Upgrade/Face/Icon").Sprite(); };

    Build(0);
    ASSERT_TRUE(IsActive("Stage/Upgrade/Face/Icon"));
    EXPECT_EQ(icon(), Resources::Load<Sprite>("cup"));
    EXPECT_TRUE(IsActive("Stage/Upgrade/Face/Icon/Badge"));
    Build(1);
    EXPECT_EQ(icon(), Resources::Load<Sprite>("bolt"));
}
