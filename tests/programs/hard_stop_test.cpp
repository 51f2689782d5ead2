// The save through the real game when it is stopped hard: killed at any moment, or started twice on one folder.
#include "tests/programs/driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <random>
#include <thread>

using nlohmann::json;

namespace
{

namespace fs = std::filesystem;

const std::vector<std::string> kOptions{"--fps", "24"};

/// Every file of the folder, by name, with its content.
std::map<std::string, std::string> Contents(const fs::path& folder)
{
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
    {
        std::ostringstream content;
        content << std::ifstream(entry.path(), std::ios::binary).rdbuf();
        contents[fs::relative(entry.path(), folder)] = content.str();
    }
    return contents;
}

/// The contents once they have stopped changing.
std::map<std::string, std::string> Settled(const fs::path& folder)
{
    auto contents = Contents(folder);
    for (;;)
    {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        auto later = Contents(folder);
        if (later == contents)
            return contents;
        contents = std::move(later);
    }
}

int FromEnvironment(const char* name, int fallback)
{
    const char* value = std::getenv(name);
    return value ? std::atoi(value) : fallback;
}

/// Where a start finds the game: later starts never find it further back.
struct Standing
{
    int stage = 0;
    int progressIndex = 0;

    static Standing Of(const json& state) { return {state["stage"].get<int>(), state["progressIndex"].get<int>()}; }
    auto operator<=>(const Standing&) const = default;
};

TEST(HardStop, ASecondGameOnTheSameFolderSaysSoAndLeavesItAlone)
{
    const TempFolder data;
    Driver first(data.Path(), kOptions);
    first.Do("ready");
    first.Do("wait 2");
    // Without commands the first game runs no frames; what they wrote is on the disk a moment later.
    const auto before = Settled(data.Path());

    Driver second(data.Path(), kOptions);
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.Errors(), testing::HasSubstr("another game is running on"));
    const auto after = Contents(data.Path());
    for (const auto& [name, content] : after)
        EXPECT_TRUE(before.contains(name) && before.at(name) == content) << name;
    EXPECT_EQ(after.size(), before.size());

    first.Do("wait 1");
    EXPECT_EQ(first.Wait(), 0);
}

TEST(HardStop, AClockThatJumpsEitherWayDoesNoHarm)
{
    const TempFolder data;
    auto options = kOptions;
    options.insert(options.end(), {"--now", "2027-03-01T12:00:00"});
    {
        Driver game(data.Path(), options);
        game.Do("ready");
        game.Do("play purchases=3");
        // A day on and two back while the game runs, with play between.
        for (const char* move : {"away 1440", "away -2880"})
        {
            game.Do(move);
            const json played = game.Do("play purchases=1");
            EXPECT_EQ(played["errors"], 0) << move;
        }
        game.Do("quit");
        EXPECT_EQ(game.Wait(), 0);
    }
    // The next start is a week before the last save, and the one after it back at the right time.
    for (const char* now : {"2027-02-22T12:00:00", "2027-03-01T12:30:00"})
    {
        options.back() = now;
        Driver game(data.Path(), options);
        const json state = game.Do("ready");
        EXPECT_EQ(state["errors"], 0) << now;
        EXPECT_GE(state["money"].get<int>(), 0);
        const json played = game.Do("play purchases=2");
        EXPECT_EQ(played["errors"], 0) << now << game.Errors();
        game.Do("quit");
        EXPECT_EQ(game.Wait(), 0);
    }
}

// TABLEHOP_KILLS and TABLEHOP_KILL_SEED make the long run of scripts/kill_run.sh.
TEST(HardStop, KilledAtAnyMomentTheGameComesBackAsItWasLastSavedAndCanBeFinished)
{
    const int kills = FromEnvironment("TABLEHOP_KILLS", 20);
    std::mt19937 random(static_cast<uint32_t>(FromEnvironment("TABLEHOP_KILL_SEED", 7)));
    // Up to a few seconds of play, and now and then a kill while the game is still loading.
    std::uniform_int_distribution<int> playMillis(0, 2500);
    std::bernoulli_distribution whileLoading(0.15);

    auto data = std::make_unique<TempFolder>();
    Standing last;
    int finished = 0;
    int starts = 0;
    for (int kill = 0; kill < kills; ++kill)
    {
        SCOPED_TRACE(fmt::format("kill {}", kill));
        Driver game(data->Path(), kOptions);
        ++starts;
        if (whileLoading(random))
        {
            game.WriteLine("ready");
        }
        else
        {
            const json state = game.Do("ready");
            ASSERT_EQ(state["errors"], 0) << game.Errors();
            EXPECT_GE(state["money"].get<int>(), 0);
            const Standing now = Standing::Of(state);
            ASSERT_GE(now, last) << state;
            last = now;
            const bool isDone = state["stage"] == 3 && state["progress"].get<double>() >= 1;
            if (isDone)
            {
                // The whole game is played: the kills go on in a new one.
                ++finished;
                game.Do("quit");
                data = std::make_unique<TempFolder>();
                last = {};
                continue;
            }
            game.WriteLine("play all");
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(playMillis(random)));
        game.Signal(SIGKILL);
        ASSERT_EQ(game.Wait(), -SIGKILL);
        for (const auto& entry : fs::directory_iterator(data->Path()))
            ASSERT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    }

    Driver game(data->Path(), kOptions);
    const json state = game.Do("ready");
    EXPECT_EQ(state["errors"], 0);
    EXPECT_GE(Standing::Of(state), last);
    // As long as a whole game from its first bill may take.
    const json played = game.Do("play all limit=18000");
    EXPECT_EQ(played["errors"], 0) << game.Errors();
    EXPECT_EQ(played["stage"], 3);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);
    std::cout << fmt::format("{} kills in {} starts; {} whole games played through them before the last one\n", kills,
                             starts + 1, finished);
    if (testing::Test::HasFailure())
    {
        // The game as it stood, to look into.
        const fs::path kept = fs::temp_directory_path() / fmt::format("tablehop-kills-{}", ::getpid());
        fs::copy(data->Path(), kept, fs::copy_options::recursive);
        std::cout << "The data folder is kept in " << kept.string() << '\n';
    }
}

} // namespace
