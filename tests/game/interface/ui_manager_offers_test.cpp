/*
 * Covers the offers UIManager puts before the player: the static text writers, the boost popups
 * with their HUD timers, the money pad, the holiday offer, the world map's cafe popup and the
 * welcome-back reward. A boost offer is opened by its UIOpen method, its AD method asks for an ad,
 * and its ADReward method grants. With NoRewardADS set, the AD method grants at once; otherwise
 * the ad fails here and nothing is granted. Results are read from scene paths, so those paths must
 * match the templates.
 */
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/scene/object.h"
#include "engine/scene/scene.h"
#include "game/areas/boost_area.h"
#include "game/core/stage.h"
#include "game/interface/ui_manager.h"
#include "game/stations/money_area.h"
#include "tests/game/areas/pad_test.h"
#include "tests/game/support/game_test.h"

#include <chrono>
#include <string>

using namespace Engine;

namespace
{

// The writer fills exactly five characters and leaves no room for a terminator, so the string is
// built from the whole buffer.
std::string Countdown(float seconds)
{
    std::array<char, 5> buffer{};
    UIManager::WriteBoostCountdown(buffer, seconds);
    return {buffer.begin(), buffer.end()};
}

std::string HolidayCountdown(double seconds)
{
    std::string text;
    UIManager::WriteChristmasCountdown(text, seconds);
    return text;
}

std::string Amount(int64_t amount)
{
    std::string text;
    UIManager::AppendAmount(text, amount);
    return text;
}

std::string Percent(std::string_view prefix, float factor)
{
    std::string text;
    UIManager::WriteBoostPercent(text, prefix, factor);
    return text;
}

// The path must exist in the loaded scene, since the found object is used at once; a hidden object
// is still found.
bool Shown(std::string_view path)
{
    return Scene::Find(path)->IsActive();
}

bool Seen(std::string_view path)
{
    return Scene::Find(path)->IsActiveInScene();
}

std::string Text(std::string_view path)
{
    return Scene::Find(path)->Get<Label>()->Text();
}

} // namespace

// Fractions of a second are cut, so 179.9 reads 02:59. Only the last digit of the minutes is
// written: 660 seconds are 11 minutes and read 01:00. The holiday text shows the two largest units
// without padding, as 7500 = 2 x 3600 + 5 x 60 gives 2h5m and 61 gives 1:1. An amount of 2^40 is
// held at 2147483647 and so reads 2.15B.
TEST(OfferTextsTest, TimersAmountsAndPercentsReadAsThePlayerSeesThem)
{
    // The boost timer: five characters, the tens of minutes always 0, never below zero.
    for (const auto& [seconds, shown] : {std::pair{180.0f, "03:00"},
                                         {179.9f, "02:59"},
                                         {599.0f, "09:59"},
                                         {660.0f, "01:00"},
                                         {0.0f, "00:00"},
                                         {-0.4f, "00:00"}})
        EXPECT_EQ(Countdown(seconds), shown) << seconds;
    // The holiday countdown by the size of what is left.
    for (const auto& [seconds, shown] : {std::pair{7'500.0, "2h5m"},
                                         {3'599.0, "59:59"},
                                         {61.0, "1:1"},
                                         {3 * 86'400.0 + 4 * 3'600.0 + 59, "3d 4h"},
                                         {-2.0, "0:0"}})
        EXPECT_EQ(HolidayCountdown(seconds), shown) << seconds;
    // The map's amounts; one beyond 32 bits stops at the most a wallet holds.
    for (const auto& [amount, shown] : {std::pair<int64_t, std::string>{999, "999"},
                                        {1'000, "1.0K"},
                                        {1'250, "1.25K"},
                                        {1'500'000, "1.5M"},
                                        {1'500'000'000, "1.5B"},
                                        {int64_t{1} << 40, "2.15B"}})
        EXPECT_EQ(Amount(amount), shown) << amount;
    // The number is (factor - 1) x 100. The plus sign belongs to the prefix, whereas the minus
    // comes with the number: 0.5 gives -50.
    EXPECT_EQ(Percent("Speed +", 1.5f), "Speed +50%");
    EXPECT_EQ(Percent("Speed +", 2.5f), "Speed +150%");
    EXPECT_EQ(Percent("Eating time ", 0.5f), "Eating time -50%");
}

TEST(OfferTextsTest, TheMoneyPadsAmountCountsTablesAndSaturates)
{
    // The amount is 5 x 100 x (level + 1) x tables, so level 1 with 3 tables gives 3000. The last
    // case multiplies to about 1.3 x 10^13, so the product must not wrap at 32 bits before it is
    // held at INT32_MAX.
    EXPECT_EQ(UIManager::MoneyBoostAmount(5, 100, 1, 3), 3'000);
    EXPECT_EQ(UIManager::MoneyBoostAmount(5, 100, 1, 0), 1'000) << "no table counts as one";
    EXPECT_EQ(UIManager::MoneyBoostAmount(INT32_MAX, 100, 4, 12), INT32_MAX);
}

namespace
{

class BoostOfferTest : public PadTest
{
protected:
    static constexpr std::string_view kIcon = "Interface/Hud/BoostIcons/WorkerSpeed";
    static constexpr std::string_view kPopup = "Interface/Boosts/WorkerSpeed";

    UIManager& Ui() { return *UIManager::Instance(); }
};

} // namespace

TEST_F(BoostOfferTest, AHudBoostShowsItsOfferThenCountsDownAndRestartsWhenGrantedAgain)
{
    LoadPads(R"({"name": "Spot"})");
    // The popup takes its wording from these two labels, so they are filled before it opens.
    At<Label>("Interface/Boosts/Wording/WorkerSpeed").SetText("Staff speed +");
    At<Label>("Interface/Boosts/Wording/Timer").SetText("min");
    Ui().WorkerMoveSpeedBoostUIOpen(7);
    EXPECT_FALSE(Shown(kPopup)) << "a level without a factor opens nothing";

    Ui().WorkerMoveSpeedBoostUIOpen(1);
    ASSERT_TRUE(Shown(kPopup));
    EXPECT_EQ(Text("Interface/Boosts/WorkerSpeed/Panel/Value"), "Staff speed +100%");
    EXPECT_EQ(Text("Interface/Boosts/WorkerSpeed/Panel/Time"), "3<size=16>min");

    // With this flag the grant happens inside the AD call, so the checks below need no step.
    Game().NoRewardADS = true;
    Ui().WorkerMoveSpeedBoostAD();
    EXPECT_FALSE(Shown(kPopup));
    ASSERT_TRUE(Shown(kIcon));
    EXPECT_EQ(Text("Interface/Hud/BoostIcons/WorkerSpeed/Text"), "03:00");
    // 180 - 60.5 leaves 119.5 seconds, cut to 1 minute 59.
    RunFor(60.5f);
    EXPECT_EQ(Text("Interface/Hud/BoostIcons/WorkerSpeed/Text"), "01:59");

    Ui().WorkerMoveSpeedBoostADReward();
    Step();
    EXPECT_EQ(Text("Interface/Hud/BoostIcons/WorkerSpeed/Text"), "02:59") << "a second grant starts full";
    // About 230 seconds after the first grant its three minutes are over, yet the second has some
    // 10 seconds left. The icon must follow the newest end time.
    RunFor(170);
    EXPECT_TRUE(Shown(kIcon)) << "the first grant's end does not hide the second";
    RunFor(11);
    EXPECT_FALSE(Shown(kIcon));
    EXPECT_EQ(Text("Interface/Hud/BoostIcons/WorkerSpeed/Text"), "00:00");
}

TEST_F(BoostOfferTest, AFailedAdGrantsNothingAndClosesTheOffer)
{
    LoadPads(R"({"name": "Spot"})");
    Ui().PlayerPriceUpBoostUIOpen(0);
    Ui().PlayerPriceUpBoostAD();
    Step();
    // This build has no ad service, so every ad reports that nothing was earned.
    EXPECT_FALSE(Shown("Interface/Boosts/PriceUp"));
    EXPECT_FALSE(Shown("Interface/Hud/BoostIcons/PriceUp"));
    EXPECT_FALSE(Shown("Interface/AdScreenGuard"));
}

TEST_F(BoostOfferTest, TheMoneyPadPaysItsBillsOntoItsPileAndGoesAway)
{
    LoadPads(R"({"name": "Pile", "components": {"MoneyArea": {}}},
                {"name": "Pad", "components": {"MoneyBoostArea": {"boostLevel": 1, "moneyArea": "../Pile"}}})",
             5);
    Stage& stage = Game().CurStageData();
    auto& pad = At<MoneyBoostArea>("Stage/Pad");
    stage.moneyADBoostArea.Add(&pad);
    // MoneyBoostADReward pays for the pad held here. The choice is cleared after paying, which is
    // what stops a second payment below.
    Ui().selectedBoostArea = &pad;

    auto& pile = At<MoneyArea>("Stage/Pile");
    const int before = pile.SavedMoneyCount();
    Ui().MoneyBoostUIOpen();
    EXPECT_TRUE(Shown("Interface/Boosts/Money"));
    EXPECT_EQ(Text("Interface/Boosts/Money/Panel/Amount/Text"), "1K") << "5 x 100 x (level 1 + 1)";

    Game().NoRewardADS = true;
    Ui().MoneyBoostAD();
    // The pile counts bills, not money: 1000 in bills of 5 makes 200. The difference is taken so
    // that bills already on the pile do not matter.
    EXPECT_EQ(pile.SavedMoneyCount() - before, 200);
    EXPECT_FALSE(Ui().selectedBoostArea);
    EXPECT_FALSE(pad.Owner().IsActive());
    EXPECT_FALSE(Shown("Interface/Boosts/Money"));

    // A late answer for a pad that is no longer chosen pays nothing.
    Ui().MoneyBoostADReward();
    EXPECT_EQ(pile.SavedMoneyCount() - before, 200);
}

TEST_F(BoostOfferTest, TheSpeedPopupShowsThePadsLevelAndItsLastVariantForOneBeyondIt)
{
    LoadPads(R"({"name": "Pad", "components": {"BoostArea": {"boostLevel": 1}}})");
    Ui().selectedBoostArea = &At<BoostArea>("Stage/Pad");
    // The argument chooses the picture within a level, while the level comes from the chosen pad.
    // Levels count from 0 there, so boostLevel 1 shows Level2.
    Ui().PlayerMoveSpeedBoostUIOpen(5);
    constexpr std::string_view kLevels = "Interface/Boosts/Speed/Panel/Levels/";
    EXPECT_TRUE(Shown("Interface/Boosts/Speed"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "Level1"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "Level2"));
    EXPECT_FALSE(Shown(std::string(kLevels) + "Level2/Shoe"));
    EXPECT_TRUE(Shown(std::string(kLevels) + "Level2/Bolt")) << "two variants: the last one stands for 5";
    EXPECT_TRUE(Shown("Interface/Boosts/Speed/Panel/Backgrounds/Plain"));
    EXPECT_FALSE(Shown("Interface/Boosts/Speed/Panel/Backgrounds/Holiday"));
}

TEST_F(BoostOfferTest, TheHolidayOfferCountsDownToItsEndAndIsGoneAfterIt)
{
    LoadPads(R"({"name": "Plain"}, {"name": "Holiday", "active": false})");
    Stage& stage = Game().CurStageData();
    stage.stageDecorations.Add(Scene::Find("Stage/Plain"));
    stage.stageDecorations.Add(Scene::Find("Stage/Holiday"));

    // 31 January 2023, 22:00 on the device: two hours left.
    using namespace std::chrono;
    // The clock is moved by the distance between two local times, so it lands at about 22:00 only
    // when it starts near local midnight of 1 January 1970. The checks below depend on that, since
    // the offer ends at local midnight.
    clock.Advance(duration<double>(local_days{2023y / January / 31} + 22h - local_days{}).count());
    Ui().SetChrismasSkinButton();
    Step();
    ASSERT_TRUE(Shown("Interface/Hud/BoostButtons/Holiday"));
    // A moment has passed since 22:00 and part minutes are cut, so it reads 1h59m, not 2h0m.
    EXPECT_EQ(Text("Interface/Hud/BoostButtons/Holiday/Text"), "1h59m");

    Ui().ChristmasDecorationUIOpen();
    // Both the button and the open popup must go when the time runs out, without a further call.
    RunFor(2 * 3600 + 1);
    EXPECT_FALSE(Shown("Interface/Hud/BoostButtons/Holiday"));
    EXPECT_FALSE(Shown("Interface/Offers/Holiday"));

    // Once the day has passed, the offer is not shown at all.
    Ui().SetChrismasSkinButton();
    Step();
    EXPECT_FALSE(Shown("Interface/Hud/BoostButtons/Holiday"));
    EXPECT_EQ(UIManager::ChristmasRemainingSeconds(), 0);
}

namespace
{

class StagePopupTest : public GameTest
{
protected:
    // The unit of 5 and the reward of 10 are factors of the income checked later; three cafes are
    // needed because the cases open the one at index 2.
    void Load()
    {
        LoadCafe({.stageFields = R"("_moneyUnit": 5, "_offlineReward": 10)",
                  .managers = R"({"name": "Interface", "template": "interface/hud"})",
                  .stageCount = 3,
                  .gameFields = R"("instanceSave": false)"});
    }

    UIManager& Ui() { return *UIManager::Instance(); }
};

} // namespace

TEST_F(StagePopupTest, ACafeOpensByThePreviousOnesProgress)
{
    Load();
    auto& records = Game().InstanceData();
    ASSERT_GE(records.Count(), 3);

    struct Case
    {
        float previous;
        bool isOpen;
        bool isOffered;
        int key;
    };
    // Too little progress shows neither popup, nearly enough offers the cafe, and enough opens it
    // and stores its key as 1.
    for (const Case& c : {Case{0.5f, false, false, 0}, Case{0.795f, false, true, 0}, Case{0.992f, true, false, 1}})
    {
        // The key is reset so that a 1 can only come from this case's opening; record 1 is the
        // cafe before number 2.
        Prefs::SetInt("Stage_2", 0);
        records[1].stageProgress = c.previous;
        Ui().StagePopupClose();
        Ui().StagePopupOpen(2);
        EXPECT_EQ(Shown("Interface/WorldMap/StagePopup"), c.isOpen) << c.previous;
        EXPECT_EQ(Shown("Interface/WorldMap/OpenPopup"), c.isOffered) << c.previous;
        EXPECT_EQ(Prefs::GetInt("Stage_2", -1), c.key) << c.previous;
    }

    // The first cafe always opens, whatever its key holds.
    Prefs::SetInt("Stage_0", 0);
    records[0].workerCount = 4;
    records[0].activeTableCount = 3;
    Ui().StagePopupClose();
    Ui().StagePopupOpen(0);
    EXPECT_TRUE(Shown("Interface/WorldMap/StagePopup"));
    EXPECT_TRUE(Shown("Interface/WorldMap/StagePopup/Current"));
    EXPECT_EQ(Text("Interface/WorldMap/StagePopup/Staff/Value"), "4");
    EXPECT_EQ(Text("Interface/WorldMap/StagePopup/Income/Value"), "+300/m") << "3 tables x 10 x 5 x 2";
    EXPECT_FALSE(Shown("Interface/WorldMap/StagePopup/OfflineButton"));
    EXPECT_EQ(Text("Interface/WorldMap/StagePopup/Offline/Value").substr(0, 4), "0 / ");

    // Entering the cafe being played only closes the map.
    Ui().StagePopupEnter();
    EXPECT_EQ(Game().StageIndex(), 0);
}

TEST_F(StagePopupTest, EnteringFromTheListMovesTheMapsPin)
{
    Load();
    Ui().StageEnter(1);
    // Stage0 and Stage1 each carry two pins of which one shows, so a move must switch both the old
    // and the new cafe.
    EXPECT_FALSE(Shown("Interface/WorldMap/Scroll/Ground/Stage0/CurrentPin"));
    EXPECT_TRUE(Shown("Interface/WorldMap/Scroll/Ground/Stage0/Pin"));
    EXPECT_TRUE(Shown("Interface/WorldMap/Scroll/Ground/Stage1/CurrentPin"));
    EXPECT_FALSE(Shown("Interface/WorldMap/Scroll/Ground/Stage1/Pin"));
}

TEST_F(StagePopupTest, TheWelcomeBackPopupShowsItsCollectButtonAndCloseCrossAfterASecond)
{
    Load();
    Ui().OfflineRewardUIOpen(1'500'000'000);
    EXPECT_TRUE(Shown("Interface/Offers/OfflineReward"));
    EXPECT_EQ(Text("Interface/Offers/OfflineReward/Panel/Picture/Text"), "1.5B");
    Step();
    // The cross collects as the button does, so it waits with it.
    for (const std::string_view collect : {"Get", "Close"})
        EXPECT_FALSE(Seen(std::string("Interface/Offers/OfflineReward/Panel/Collect/") + std::string(collect)));
    EXPECT_TRUE(Seen("Interface/Offers/OfflineReward/Panel/Ad"));
    RunFor(1.1f);
    for (const std::string_view collect : {"Get", "Close"})
        EXPECT_TRUE(Seen(std::string("Interface/Offers/OfflineReward/Panel/Collect/") + std::string(collect)));

    // A failed ad closes a boost offer but not this one, so the reward can still be collected by
    // the button.
    Ui().GetOfflineRewardAD();
    EXPECT_TRUE(Shown("Interface/Offers/OfflineReward")) << "a failed ad leaves the popup open";
    Ui().GetOfflineReward();
    EXPECT_FALSE(Shown("Interface/Offers/OfflineReward"));
}
