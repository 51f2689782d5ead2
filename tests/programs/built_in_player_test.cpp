#include "tests/programs/driver.h"

#include <gmock/gmock.h>

#include <cstdint>
#include <string>

using nlohmann::json;

namespace
{

/// The guide's step at which the first cafe hires its cashier: by then it has sold, and cleaned a table.
constexpr int kCashierStep = 13;
/// Seconds of game time in which a player gets there with time to spare.
constexpr const char* kPlayToCashier = "play guide=13 limit=900";
/// The longest a sensible player waits for its next purchase.
constexpr double kLongestWait = 180;
constexpr size_t kCafes = 4;
/// The longest that any one cafe takes the built-in player, in minutes of game time.
constexpr double kLongestCafeMinutes = 60;

class BuiltInPlayerTest : public testing::Test
{
protected:
    std::filesystem::path Data(const std::string& name = "data") const { return folder.Path() / name; }

    TempFolder folder;
};

void ExpectCleanRun(const json& answer, const std::string& what)
{
    EXPECT_EQ(answer["ok"], true) << what << ": " << answer;
    EXPECT_EQ(answer["errors"], 0) << what;
    EXPECT_LE(answer.value("longestWait", 0.0), kLongestWait) << what;
    // No money is made or lost on the way.
    const json& money = answer["ledger"];
    EXPECT_EQ(money.value("start", 0) + money.value("sales", -1),
              money.value("wallet", 0) + money.value("piles", 0) + money.value("paid", 0))
        << what << ": " << money;
}

TEST_F(BuiltInPlayerTest, ReadsItsGoalAndAnswersAtOnceWhenItIsMet)
{
    Driver game(Data());
    const json ready = game.Do("ready");
    for (const char* command : {"play", "play dance", "play guide=x", "play guide=-1", "play purchases=2.5",
                                "play stage limit=-1", "play stage sometimes", "play guide=1 ads limit=5 more"})
        EXPECT_THAT(game.Ask(command).value("error", ""), testing::Not(testing::IsEmpty())) << command;

    for (const char* met : {"play guide=0", "play purchases=0 ads", "play guide=0 limit=0"})
    {
        const json answer = game.Do(met);
        EXPECT_EQ(answer["time"], ready["time"]) << met;
        EXPECT_EQ(answer["purchases"], 0) << met;
    }

    // At its limit the answer is not ok, and still tells where the game stands.
    const json stopped = game.Ask("play stage limit=1");
    EXPECT_EQ(stopped["ok"], false);
    EXPECT_THAT(stopped.value("error", ""), testing::HasSubstr("not met"));
    EXPECT_NEAR(stopped["time"].get<double>(), ready["time"].get<double>() + 1, 0.02);
    EXPECT_TRUE(stopped.contains("hash") && stopped.contains("longestWait"));

    // Neither that run nor a finger left down by hand keeps the next one from steering.
    game.Do("press 100 900");
    EXPECT_EQ(game.Do("play guide=2 limit=60")["guideIndex"], 2);
}

TEST_F(BuiltInPlayerTest, GetsTheFirstCafeToItsCashierOnAnySeedAndFrameRate)
{
    // Each run takes a fraction of a second.
    for (const char* fps : {"24", "60", "144"})
        for (int seed = 1; seed <= 10; ++seed)
        {
            const std::string what = "seed " + std::to_string(seed) + " at " + fps + " fps";
            Driver game(Data(what), {"--seed", std::to_string(seed), "--fps", fps});
            game.Do("ready");
            const json answer = game.Ask(kPlayToCashier);
            ExpectCleanRun(answer, what);
            EXPECT_GE(answer.value("guideIndex", 0), kCashierStep) << what;
            EXPECT_GE(answer.value("purchases", 0), 4) << what;
        }
}

TEST_F(BuiltInPlayerTest, PlaysTheWholeGameFromItsFirstBillToTheLastCafe)
{
    // Every cafe, by way of the world map; a few seconds of the machine a cafe at this frame rate.
    Driver game(Data(), {"--seed", "3", "--fps", "24"});
    game.Do("ready");
    const json answer = game.Ask("play all limit=18000");
    EXPECT_EQ(answer["ok"], true) << answer;
    EXPECT_EQ(answer["errors"], 0);
    EXPECT_LE(answer.value("longestWait", 0.0), kLongestWait);
    ASSERT_TRUE(answer.contains("stages")) << answer;
    const json& stages = answer["stages"];
    ASSERT_EQ(stages.size(), kCafes) << stages;
    for (size_t stage = 0; stage < stages.size(); ++stage)
    {
        EXPECT_EQ(stages[stage].value("stage", -1), static_cast<int>(stage)) << stages;
        EXPECT_LE(stages[stage].value("minutes", 0.0), kLongestCafeMinutes) << stages;
    }
    EXPECT_EQ(answer["progress"], 1.0);
}

TEST_F(BuiltInPlayerTest, ComesBackIntoTheSecondCafeWithIncomeWaitingAndPlaysOnToTheLastCafe)
{
    // Pumpkin Donut a third of the way, left a few hours before: the welcome back waits with its income. A grade given
    // for an ad to a player not told to watch ads would unbalance the ledger: it counts as paid, and nothing left the
    // wallet.
    Driver game(Data(), {"--prefs", TABLEHOP_SECOND_CAFE_EARLY, "--now", "2027-03-01T15:00:00", "--seed", "44"});
    const json back = game.Do("ready");
    EXPECT_EQ(back["stage"], 1) << back;
    EXPECT_GT(back.value("offline", 0), 0) << back;
    const json answer = game.Ask("play all limit=20000");
    ExpectCleanRun(answer, "back in the second cafe");
    EXPECT_EQ(answer["stage"], 3);
    EXPECT_EQ(answer["progress"], 1.0);
}

TEST_F(BuiltInPlayerTest, PlaysTheSameGameTwiceOnOneSeed)
{
    std::string hashes[2];
    for (std::string& hash : hashes)
    {
        Driver game(Data(&hash == hashes ? "first" : "second"), {"--seed", "7", "--fps", "60"});
        game.Do("ready");
        hash = game.Ask(kPlayToCashier).value("hash", "");
    }
    EXPECT_FALSE(hashes[0].empty());
    EXPECT_EQ(hashes[0], hashes[1]);
}

TEST_F(BuiltInPlayerTest, CarriesOnFromTheSavedGameAfterEachStep)
{
    struct Case
    {
        const char* seed;
        const char* fps;
    };
    for (const Case& each : {Case{"4", "24"}, Case{"5", "60"}, Case{"6", "144"}})
    {
        const std::string run = std::string("seed ") + each.seed + " at " + each.fps + " fps";
        const std::vector<std::string> options{"--seed", each.seed, "--fps", each.fps};
        int64_t kept = -1;
        for (int step = 1; step <= kCashierStep; ++step)
        {
            const std::string what = run + ", step " + std::to_string(step);
            Driver game(Data(run), options);
            game.Do("ready");
            const json answer = game.Ask("play guide=" + std::to_string(step) + " limit=600");
            ExpectCleanRun(answer, what);
            const json& money = answer["ledger"];
            if (kept >= 0)
            {
                EXPECT_EQ(money.value("start", 0), kept) << what << ": the restart keeps the wallet and the piles";
            }
            kept = money.value("wallet", 0) + money.value("piles", 0);
            game.Do("quit");
            ASSERT_EQ(game.Wait(), 0) << what;
        }
        Driver again(Data(run), options);
        EXPECT_GE(again.Do("ready").value("guideIndex", 0), kCashierStep) << run;
    }
}

} // namespace
