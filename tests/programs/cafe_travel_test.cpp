// Moving between the cafes at random moments of a busy game, by the world map and by its stage list.
#include "tests/programs/driver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <random>
#include <string>

using nlohmann::json;

namespace
{

constexpr int kCafes = 4;
/// Changes on a save in the middle of a cafe, and on the finished game.
constexpr int kChangesMidway = 8;
constexpr int kChangesFinished = 50;
/// The longest random wait before a change, in seconds of game time.
constexpr double kLongestWait = 20;
/// What the pools may still grow by over the later half of the changes, beyond the bills on the piles.
constexpr double kPoolGrowth = 1.05;
/// Every so many changes, a finished cafe is watched for a minute.
constexpr int kBusyEvery = 5;

/// What every pile of every cafe has taken in since the start.
int64_t Sales(const json& state)
{
    int64_t total = 0;
    for (const auto& [path, amount] : state["sales"].items())
        total += amount.get<int64_t>();
    return total;
}

/// What a cafe shows of itself and the wallet.
json Kept(const json& state)
{
    json kept;
    for (const char* key : {"stage", "money", "grades", "levels", "progress", "pads"})
        kept[key] = state[key];
    kept["sold"] = Sales(state);
    return kept;
}

/// Looks, ten seconds apart, for a customer at a table: a cafe just entered first stocks its counter, and the
/// roastery's long queue takes a while to reach it.
constexpr int kLooks = 18;

/// How many half seconds a wait for the wallet to hold still lasts at most.
constexpr int kStillLooks = 40;

/// The pads shown and what each asks. A pad that the player was left standing on takes him again once he is back, and
/// goes on taking his bills: one pad may ask less, and what it took is answered. That holds for a grade pad that
/// offered its grade for an ad as well: coming back ends the offer, and the pad asks its price again.
int64_t ExpectSamePads(const json& arrived, const json& left, const std::string& what)
{
    EXPECT_EQ(arrived.size(), left.size()) << what << ": " << arrived << " was " << left;
    int64_t taken = 0;
    int paidInto = 0;
    for (const auto& [path, price] : left.items())
    {
        EXPECT_TRUE(arrived.contains(path)) << what << ": " << path;
        if (!arrived.contains(path))
            continue;
        const int64_t now = arrived[path].get<int64_t>();
        if (now < price.get<int64_t>() && paidInto++ == 0)
            taken = price.get<int64_t>() - now;
        else
            EXPECT_EQ(now, price.get<int64_t>()) << what << ": " << path;
    }
    return taken;
}

class CafeTravelTest : public testing::Test
{
protected:
    /// The middle of the shown button whose path ends in `name`.
    std::optional<std::pair<float, float>> ButtonAt(const std::string& name)
    {
        const json found = game.Do("find Button");
        for (const json& object : found["objects"])
            if (object["active"] == true && object.contains("rect") &&
                object["path"].get<std::string>().ends_with(name))
            {
                const auto [x, y, width, height] = object["rect"].get<std::array<float, 4>>();
                return std::pair{x + width / 2, y + height / 2};
            }
        return std::nullopt;
    }

    bool Tap(const std::string& name)
    {
        const auto point = ButtonAt(name);
        if (!point)
            return false;
        game.Do("tap " + std::to_string(point->first) + " " + std::to_string(point->second));
        return true;
    }

    /// The wallet once it holds still for half a second: the bills on their way have reached it. A player left
    /// standing on a pile is paid there for what it sells, under the world map and the popups as well, since the cafe
    /// goes on behind them; by a busy counter that may never stop, and the wait gives up after a while. `soldSince`
    /// is the state half a second before the wallet was seen still, or where the wait began: what was sold since then
    /// may still reach the wallet.
    struct Still
    {
        json state;
        json soldSince;
    };

    Still WalletStill(const json& start)
    {
        json before = start;
        for (int look = 0; look < kStillLooks; ++look)
        {
            json now = game.Do("wait 0.5");
            if (now["money"] == before["money"])
                return {now, before};
            before = now;
        }
        return {before, start};
    }

    /// Claims a welcome-back income by its button; the wallet takes it once, and besides it only what the piles sell
    /// to a player standing on one.
    void ClaimOffline(const json& state)
    {
        const int64_t offered = state.value("offline", 0);
        if (offered <= 0)
            return;
        const Still still = WalletStill(game.Do("wait 1.5"));
        ASSERT_TRUE(Tap("OfflineReward/Panel/Collect/Get")) << "the welcome-back popup has no claim button";
        const json after = game.Do("wait 0.5");
        const int64_t gained = after["money"].get<int64_t>() - still.state["money"].get<int64_t>() - offered;
        EXPECT_GE(gained, 0) << "the welcome-back income was not taken whole";
        EXPECT_LE(gained, Sales(after) - Sales(still.soldSince)) << "the wallet took more than was offered and sold";
        EXPECT_EQ(after["offline"], 0);
    }

    /// Closes the popup of a floor pad that the player stands on: the one the cafe offers is the nearest to the
    /// player, and it may show right where the player stands still.
    void ClosePadPopup()
    {
        for (const char* pad : {"Money", "Speed", "Capacity"})
            if (Tap(std::string("Boosts/") + pad + "/Panel/Close"))
                game.Do("wait 0.5");
    }

    /// Leaves the world map or a popup that a stopped run left open: the welcome-back income, or the popup of a
    /// floor pad that the player stood on when the run stopped.
    void BackInTheCafe()
    {
        json state = game.Do("wait 2");
        ClaimOffline(state);
        ClosePadPopup();
        if (Tap("WorldMap/Top/Close"))
            game.Do("wait 1.5");
    }

    /// Goes to cafe `to` by taps, and answers the state on arrival.
    json ChangeTo(int to, bool byList, json& left)
    {
        ClosePadPopup();
        EXPECT_TRUE(Tap("Interface/Hud/MapButton"));
        // The cafe stands as it is left once the map covers it and the bills on their way have reached the wallet;
        // what a pile that the player stands on sells after that still reaches him.
        const Still still = WalletStill(game.Do("wait 1.2"));
        left = Kept(still.state);
        left["sold"] = Sales(still.soldSince);
        if (byList)
        {
            EXPECT_TRUE(Tap("WorldMap/Top/ListButton"));
            game.Do("wait 0.3");
            EXPECT_TRUE(Tap("Slot" + std::to_string(to) + "/Buttons/Enter")) << "cafe " << to;
        }
        else
        {
            EXPECT_TRUE(Tap("WorldMap/Scroll/Ground/Stage" + std::to_string(to)));
            game.Do("wait 0.3");
            EXPECT_TRUE(Tap("WorldMap/StagePopup/Enter")) << "cafe " << to;
        }
        return game.Do("wait 1.6");
    }

    /// Within three minutes a finished cafe seats its customers and takes their money.
    void ExpectBusy(const json& arrived, const std::string& what)
    {
        bool seated = false;
        json later;
        for (int look = 0; look < kLooks && !(seated && Sales(later) > Sales(arrived)); ++look)
        {
            later = game.Do("wait 10");
            seated = seated || later.value("seated", 0) > 0;
        }
        EXPECT_GT(Sales(later), Sales(arrived)) << what << ": no money came in";
        EXPECT_TRUE(seated) << what << ": no customer sat at a table";
        ClaimOffline(later);
    }

    /// Changes cafe `count` times among the first `opened`, and comes back to where it started.
    void ChangeAtRandom(int count, int opened, std::mt19937& random)
    {
        std::map<int, json> left;
        std::vector<double> pooled;
        int64_t mostOnPiles = 0;
        int here = game.Do("state")["stage"];
        const int start = here;
        for (int round = 0; round <= count; ++round)
        {
            // The last round takes the player back.
            int to = start;
            if (round < count)
            {
                std::uniform_int_distribution<int> pick(0, opened - 2);
                to = pick(random);
                to += to >= here ? 1 : 0;
            }
            else if (here == start)
                break;
            game.Do("wait " + std::to_string(std::uniform_real_distribution<double>(0, kLongestWait)(random)));
            json leaving;
            const json arrived = ChangeTo(to, std::bernoulli_distribution(0.5)(random), leaving);
            const std::string what =
                "round " + std::to_string(round) + ", " + std::to_string(here) + " to " + std::to_string(to);
            ASSERT_EQ(arrived["stage"], to) << what;
            ASSERT_EQ(arrived["loading"], false) << what;
            EXPECT_EQ(arrived["errors"], 0) << what;
            int64_t takenOnArrival = 0;
            if (left.contains(to))
            {
                for (const char* key : {"grades", "levels", "progress"})
                    EXPECT_EQ(arrived[key], left[to][key]) << what << ": " << key;
                takenOnArrival = ExpectSamePads(arrived["pads"], left[to]["pads"], what);
            }
            // A player left standing at a pile is paid there for what it sells under the map and as the curtain closes
            // or opens, and for nothing else.
            const int64_t gained = arrived["money"].get<int64_t>() + takenOnArrival - leaving["money"].get<int64_t>();
            EXPECT_GE(gained, 0) << what << ": the wallet lost money on the way";
            EXPECT_LE(gained, Sales(arrived) - leaving["sold"].get<int64_t>())
                << what << ": the wallet gained more than was sold on the way";
            left[here] = leaving;
            here = to;

            // The bills on the piles grow while nobody picks them up; the rest is what the pools hold.
            int64_t onPiles = 0;
            const json items = game.Do("find Item");
            for (const json& item : items["objects"])
                onPiles += item["active"] == true && item["path"].get<std::string>().find("Pile/") != std::string::npos
                               ? 1
                               : 0;
            mostOnPiles = std::max(mostOnPiles, onPiles);
            pooled.push_back(game.Do("stats")["objects"].get<double>() - static_cast<double>(mostOnPiles));

            if (arrived["progress"] == 1.0 && (round % kBusyEvery == 0 || round + 1 >= count))
                ExpectBusy(arrived, what);
            else
                ClaimOffline(arrived);
        }
        ASSERT_GE(pooled.size(), 4U);
        const auto half = pooled.begin() + static_cast<std::ptrdiff_t>(pooled.size() / 2);
        EXPECT_LE(*std::max_element(half, pooled.end()), kPoolGrowth * *std::max_element(pooled.begin(), half))
            << "the live objects keep growing";
    }

    const std::vector<std::string> options{"--seed", "3", "--fps", "24"};
    TempFolder folder;
    Driver game{folder.Path() / "data", options};
};

TEST_F(CafeTravelTest, EveryCafeComesBackAsItWasLeft)
{
    game.Do("ready");
    std::mt19937 random(8);
    // The whole game in short runs; in the middle of each cafe after the first, the cafes open so far.
    int visited = 0;
    for (int run = 0; run < 200; ++run)
    {
        const json answer = game.Ask("play all limit=600");
        ASSERT_EQ(answer["errors"], 0) << answer;
        if (answer["ok"] == true)
            break;
        const int stage = answer["stage"];
        if (stage > visited && answer["progress"].get<double>() > 0.3 && answer["loading"] == false)
        {
            visited = stage;
            BackInTheCafe();
            ChangeAtRandom(kChangesMidway, stage + 1, random);
        }
    }
    const json finished = game.Do("state");
    ASSERT_EQ(finished["stage"], kCafes - 1);
    ASSERT_EQ(finished["progress"], 1.0);
    EXPECT_EQ(visited, kCafes - 1);
    ChangeAtRandom(kChangesFinished, kCafes, random);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);

    // The saved game starts in the cafe it was left in, as it was.
    Driver again(folder.Path() / "data", options);
    const json restarted = again.Do("ready");
    EXPECT_EQ(restarted["stage"], kCafes - 1);
    EXPECT_EQ(restarted["progress"], 1.0);
    EXPECT_EQ(restarted["errors"], 0);
}

} // namespace
