/*
 * Checks services that write each call as one line of JSON into events.jsonl instead of sending it
 * anywhere. A test makes calls and reads the file back with LinesOf. Time stands still unless the
 * test advances its ManualClock, and delayed answers come only from AfterFrame, so both have to be
 * driven by hand. The fixture gathers the logged errors, which lets a test count them.
 */
#include "engine/core/log.h"
#include "platform/services/stand_in_services.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>

#include <fstream>

using namespace Platform;
using nlohmann::json;

namespace
{

// A line that is not whole JSON makes parse throw, which fails the test. A file that cannot be
// opened gives no lines.
std::vector<json> LinesOf(const std::filesystem::path& file)
{
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

class StandInServicesTest : public testing::Test
{
protected:
    void SetUp() override
    {
        Engine::Log::Written().Subscribe(_listener, [this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Error)
                errors.push_back(line.message);
        });
    }

    std::filesystem::path Events() const { return folder.Path() / "events.jsonl"; }

    TempFolder folder;
    // 30 times 365 days after the start of 1970. The seven leap days in between are not counted,
    // so the clock begins on 25 December 1999.
    Engine::ManualClock clock{Engine::LocalTime(std::chrono::hours(24 * 365 * 30))};
    std::vector<std::string> errors;

private:
    // Declared last and so destroyed first, while `errors`, which the subscription writes to,
    // still exists.
    Engine::Referent _listener;
};

TEST_F(StandInServicesTest, EachCallIsOneTimedLineAndTheKeysOfTheAttributionServiceAreNotAmongThem)
{
    StandInServices services(folder.Path());
    services.SetClock(clock);
    services.attribution.Start({.appToken = "secret-app-token", .appSecret = std::array<int64_t, 5>{7, 1, 2, 3, 4}});
    // A quarter of a second, which must show as .250 in the time of the second line.
    clock.Advance(0.25);
    services.appAnalytics.LogEvent("level_start", {{"stage_id", std::string("stage_001")}, {"value", int64_t{3}}});
    // No channel of this name exists. The call is still written, marked as dropped, and is not
    // kept among the notifications.
    services.notifications.SendNotification({"Hello", "Come back", clock.Now()}, "nowhere");

    const std::vector<json> lines = LinesOf(Events());
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0]["service"], "attribution");
    EXPECT_EQ(lines[0]["arguments"]["hasAppToken"], true);
    std::ifstream whole(Events());
    // The raw text is searched, so the token would be found under whatever key it stood. The extra
    // brackets keep this from being read as the declaration of a function.
    const std::string text((std::istreambuf_iterator<char>(whole)), {});
    EXPECT_EQ(text.find("secret-app-token"), std::string::npos);
    EXPECT_EQ(lines[1]["time"], "1999-12-25T00:00:00.250");
    // The JSON library sorts the keys by name, so the text can be compared whole. The 3 must stay
    // a number without quotes.
    EXPECT_EQ(lines[1]["arguments"].dump(),
              R"({"name":"level_start","parameters":{"stage_id":"stage_001","value":3}})");
    EXPECT_EQ(lines[2]["arguments"]["dropped"], true) << "no such channel was registered";
    EXPECT_TRUE(services.notifications.All().empty());
}

TEST_F(StandInServicesTest, AFullFileBecomesTheOldCopyAndAnUnwritableOneIsLoggedOnce)
{
    // A limit of 300 bytes. The lines of five calls need a second file but not a third, which
    // would push out the first lines.
    EventFile events(folder.Path(), 300);
    for (int i = 0; i < 5; ++i)
        events.Write("social", "ActivateApp", {{"call", i}});
    const std::vector<json> kept = LinesOf(Events());
    const std::vector<json> old = LinesOf(folder.Path() / "events.old.jsonl");
    ASSERT_FALSE(kept.empty());
    // The newest line is in the current file, and the two files together still hold all five
    // calls.
    EXPECT_EQ(kept.back()["arguments"]["call"], 4);
    EXPECT_EQ(kept.size() + old.size(), 5u) << "one old copy is enough here";
    EXPECT_LE(std::filesystem::file_size(Events()), 300u);

    // A folder where the file should be: it cannot be opened.
    EventFile blocked(folder.Path() / "blocked");
    // Made after the constructor and before the first write. Three failed writes must give one
    // error.
    std::filesystem::create_directories(folder.Path() / "blocked" / "events.jsonl");
    for (int i = 0; i < 3; ++i)
        blocked.Write("social", "ActivateApp");
    EXPECT_EQ(errors.size(), 1u);
    // The message must not give away where the folder lies.
    EXPECT_THAT(errors, testing::Each(testing::Not(testing::HasSubstr(folder.Path().string()))));
}

TEST_F(StandInServicesTest, TheRemoteConfigurationArrivesAMomentAfterTheStartAndABrokenOneIsLogged)
{
    // One value is text and the other a number, but both are asked for as text. A key that is not
    // there gives nullopt.
    folder.Write("remote_config.json", R"({"IS_INTERVAL": "45", "IS_START_LV": 3})");
    StandInServices services(folder.Path());
    services.SetClock(clock);
    Engine::Referent owner;
    int updates = 0;
    services.gameAnalytics.RemoteConfigsUpdated().Subscribe(owner, [&] { ++updates; });
    services.gameAnalytics.Initialize();
    // No time has passed yet, so this frame must not bring the configuration.
    services.AfterFrame();
    EXPECT_EQ(updates, 0);
    clock.Advance(StandInGameAnalytics::kArrivalSeconds);
    services.AfterFrame();
    // A second frame after the arrival must not announce it again.
    services.AfterFrame();
    EXPECT_EQ(updates, 1);
    EXPECT_EQ(services.gameAnalytics.GetRemoteConfigsValueAsString("IS_START_LV"), "3");
    EXPECT_EQ(services.gameAnalytics.GetRemoteConfigsValueAsString("IS_INTERVAL"), "45");
    EXPECT_EQ(services.gameAnalytics.GetRemoteConfigsValueAsString("NOT_THERE"), std::nullopt);

    folder.Write("broken/remote_config.json", "[1, 2");
    StandInServices broken(folder.Path() / "broken");
    broken.gameAnalytics.Initialize();
    // Logged by Initialize itself, as no frame has run. The count also shows that the good
    // configuration gave no error.
    EXPECT_EQ(errors.size(), 1u);
    EXPECT_EQ(broken.gameAnalytics.GetRemoteConfigsContentAsString(), "{}");
}

TEST_F(StandInServicesTest, TimersCountOnlyWhileTheyRunAndTheStoreAnswersInTheNextFrame)
{
    StandInServices services(folder.Path());
    services.SetClock(clock);
    services.gameAnalytics.StartTimer("upgrade");
    clock.Advance(2);
    services.gameAnalytics.PauseTimer("upgrade");
    clock.Advance(10);
    services.gameAnalytics.ResumeTimer("upgrade");
    clock.Advance(1);
    // 2 seconds before the pause and 1 after it, in milliseconds; the 10 in between do not count.
    // Stopping also removes the timer, so the second stop gives 0.
    EXPECT_EQ(services.gameAnalytics.StopTimer("upgrade"), 3000);
    EXPECT_EQ(services.gameAnalytics.StopTimer("upgrade"), 0);

    std::vector<std::string> answers;
    services.review.RequestReviewFlow([&](auto error, const auto& info) {
        answers.push_back(info.id);
        // Asked for while AfterFrame is handing out the first answer. It has to wait for the
        // following frame, so one frame brings one answer and the second brings the other.
        services.review.LaunchReviewFlow(info, [&](auto launched) {
            answers.emplace_back(launched == Quillet::Sdk::StoreReview::ErrorCode::NoError ? "launched" : "failed");
        });
        EXPECT_EQ(error, Quillet::Sdk::StoreReview::ErrorCode::NoError);
    });
    EXPECT_TRUE(answers.empty());
    services.AfterFrame();
    EXPECT_EQ(answers.size(), 1u);
    services.AfterFrame();
    EXPECT_THAT(answers, testing::ElementsAre("review-1", "launched"));
}

} // namespace
