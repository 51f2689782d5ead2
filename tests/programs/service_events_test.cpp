/*
 * Runs the game through Driver on a data folder of the test's own and checks what it records or
 * answers. The first test plays the guide, waits for the process to exit and only then reads
 * events.jsonl, one JSON object per line, sorting the recorded calls by name into steps, counts
 * and reminder delays. The second puts a broken configuration in place before the game starts,
 * then asks for its state with "ready".
 */
#include "tests/programs/driver.h"

#include <gmock/gmock.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <iomanip>
#include <sstream>
#include <string>
#include <vector>

using nlohmann::json;

namespace
{

std::vector<json> ReadLines(const std::filesystem::path& file)
{
    std::vector<json> lines;
    std::ifstream in(file);
    for (std::string line; std::getline(in, line);)
        lines.push_back(json::parse(line));
    return lines;
}

/// "2027-03-01T12:00:00.133" as a count of milliseconds.
std::chrono::milliseconds TimeOf(const json& text)
{
    std::istringstream in(text.get<std::string>());
    std::tm parts{};
    char dot = 0;
    int millis = 0;
    in >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S") >> dot >> millis;
    EXPECT_FALSE(in.fail()) << text;
    // timegm takes the parts as UTC, so the machine's time zone cannot shift the result. The
    // fraction is read as a whole number, so it needs its three digits: ".133" adds 133 ms, but
    // ".5" would add 5.
    return std::chrono::seconds(timegm(&parts)) + std::chrono::milliseconds(millis);
}

TEST(ServiceEventsTest, PlayingTheGuideRecordsItsStepsTheReviewRequestAndTheTwoReminders)
{
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    {
        Driver game(data);
        EXPECT_EQ(game.Do("play guide=25 limit=900")["errors"], 0);
        game.Do("quit");
        EXPECT_EQ(game.Wait(), 0);
    }

    std::vector<std::string> steps;
    int reviews = 0;
    int prompts = 0;
    // Ahead of the time they are handed over, which comes a moment after they were queued.
    std::vector<std::chrono::minutes> reminders;
    for (const json& line : ReadLines(data / "events.jsonl"))
    {
        const json& arguments = line["arguments"];
        if (line["call"] == "AddDesignEvent")
            steps.push_back(arguments["name"]);
        reviews += line["call"] == "RequestReviewFlow" ? 1 : 0;
        prompts += line["call"] == "LogEvent" && arguments["name"] == "prompt_ratings" ? 1 : 0;
        // Rounded, not cut off: a reminder due at 15:00:00.000 and recorded at 12:00:00.133 is
        // 2:59:59.867 ahead, which rounds to 180 minutes but would be truncated to 179.
        if (line["call"] == "SendNotification")
            reminders.push_back(
                std::chrono::round<std::chrono::minutes>(TimeOf(arguments["fireTime"]) - TimeOf(line["time"])));
    }
    const std::vector<std::string> guide = {"Tutorial:Firstopen:Start", "Tutorial:Step01:Open", "Tutorial:Step02:Open",
                                            "Tutorial:Step03:Open",     "Tutorial:Step04:Open", "Tutorial:Step05:Open",
                                            "Tutorial:Step06:Open",     "Tutorial:Step07:Open", "Tutorial:Step08:Open",
                                            "Tutorial:Step09:Open",     "Tutorial:Step10:Open", "Tutorial:Step11:Open"};
    // This has to stop the test, because the range built next would run past the end of a shorter
    // list.
    ASSERT_GE(steps.size(), guide.size());
    EXPECT_EQ(std::vector(steps.begin(), steps.begin() + static_cast<std::ptrdiff_t>(guide.size())), guide);
    // Other steps may follow the first twelve, but none of these may come a second time.
    for (const std::string& step : guide)
        EXPECT_EQ(std::ranges::count(steps, step), 1) << step;
    EXPECT_EQ(reviews, 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_THAT(reminders, testing::ElementsAre(std::chrono::hours(3), std::chrono::hours(12)));
}

TEST(ServiceEventsTest, ABrokenRemoteConfigurationIsLoggedAndPlayGoesOn)
{
    TempFolder folder;
    // The text ends after the colon, so the key has no value and the parse fails.
    folder.Write("data/remote_config.json", "{\"IS_INTERVAL\": ");
    Driver game(folder.Path() / "data");
    const json ready = game.Do("ready");
    EXPECT_EQ(ready["loading"], false);
    EXPECT_EQ(ready["errors"], 1);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);
}

} // namespace
