// The income of an absence, through the real game: the welcome-back popup, claimed by a tap or after a watched ad.
#include "tests/programs/driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <chrono>
#include <filesystem>
#include <optional>

using nlohmann::json;

namespace
{

using Minutes = std::chrono::duration<double, std::ratio<60>>;
using Clock = std::chrono::local_time<std::chrono::duration<double>>;

/// The first start; the absences of each case are counted from its quit.
const Clock kStart = std::chrono::local_days{std::chrono::year{2027} / 3 / 1} + std::chrono::hours{12};
/// Kept off whole minutes, so that the run's own seconds never tip a count over.
constexpr Minutes kMargin{0.5};
constexpr const char* kPopup = "Offers/OfflineReward/Panel";

std::string Format(Clock time)
{
    const auto day = std::chrono::floor<std::chrono::days>(time);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(std::chrono::floor<std::chrono::seconds>(time - day));
    return fmt::format("{}-{:02}-{:02}T{:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

/// An amount as the popup writes it: whole up to 999, then thousands with one or two decimals and "K".
std::string Amount(int amount)
{
    if (amount <= 999)
        return std::to_string(amount);
    std::string text = fmt::format("{:.2f}", amount / 1000.0);
    if (text.back() == '0')
        text.pop_back();
    return text + "K";
}

/// The game on one data folder, started again as often as a case asks, with the wall clock carried on by hand.
class Game
{
public:
    Game(std::filesystem::path data, Clock now) : _data(std::move(data)) { Start(now); }

    Driver& operator*() { return *_driver; }
    Driver* operator->() { return _driver.get(); }

    /// Where the wall clock stands now: the start, the seconds run and the moves of the clock.
    Clock Now()
    {
        return _startedAt + std::chrono::duration<double>(_driver->Do("state")["time"].get<double>()) + _moved;
    }

    void Start(Clock now)
    {
        _driver = std::make_unique<Driver>(_data, std::vector<std::string>{"--fps", "24", "--now", Format(now)});
        _startedAt = now;
        _moved = {};
        _driver->Do("ready");
    }
    void Restart(Minutes later)
    {
        const Clock now = Now() + later;
        _driver->Do("quit");
        EXPECT_EQ(_driver->Wait(), 0);
        Start(now);
    }
    /// The game loses focus, the clock moves, and the game plays on for a while, long enough for a save.
    void Away(Minutes minutes)
    {
        _driver->Do("focus off");
        _driver->Do(fmt::format("away {}", minutes.count()));
        _moved += minutes;
        _driver->Do("focus on");
        _driver->Do("wait 70");
    }

    /// What the cafe earns a minute while away: its bill is worth 1 and its factor is 1, and a table earns 2.
    int PerMinute()
    {
        int tables = 0;
        const json answer = _driver->Do("find Table");
        for (const json& object : answer["objects"])
            tables += object["active"] == true ? 1 : 0;
        EXPECT_GE(tables, 1);
        return 2 * tables;
    }

    int Money() { return _driver->Do("state")["money"]; }
    int Waiting() { return _driver->Do("state")["offline"]; }
    /// The amount that the popup shows, if it shows.
    std::optional<std::string> PopupText()
    {
        const json answer = _driver->Do("labels");
        for (const json& label : answer["labels"])
            if (label["path"].get<std::string>().ends_with(std::string(kPopup) + "/Picture/Text"))
            {
                EXPECT_EQ(label["overflows"], false) << label;
                return label["text"].get<std::string>();
            }
        return std::nullopt;
    }

    void Tap(const std::string& name)
    {
        const json answer = _driver->Do("find Button");
        for (const json& object : answer["objects"])
        {
            if (object["active"] != true || !object["path"].get<std::string>().ends_with(name))
                continue;
            const auto [x, y, width, height] = object.at("rect").get<std::array<float, 4>>();
            _driver->Do(fmt::format("tap {} {}", x + width / 2, y + height / 2));
            return;
        }
        ADD_FAILURE() << "no button " << name << " shows";
    }

private:
    std::filesystem::path _data;
    std::unique_ptr<Driver> _driver;
    Clock _startedAt;
    Minutes _moved{};
};

/// A cafe with a few tables, quit with nothing waiting.
struct Saved
{
    std::filesystem::path data;
    Clock quitAt;
};

Saved PlayAFewMinutes(const std::filesystem::path& data)
{
    Game game(data, kStart);
    game->Do("play purchases=6");
    const Clock quitAt = game.Now();
    game->Do("quit");
    EXPECT_EQ(game->Wait(), 0);
    return {data, quitAt};
}

enum class How
{
    /// Quit, and the game is started again that much later.
    Restart,
    /// The game loses focus for that long.
    Away,
};

enum class Claim
{
    Nothing,
    Tap,
    WatchAd,
};

struct Move
{
    How how;
    double minutes;
};

} // namespace

TEST(OfflineIncomeTest, AnAbsenceIsOfferedOnReturnAndPaidOnce)
{
    TempFolder folder;
    const Saved saved = PlayAFewMinutes(folder.Path() / "saved");

    struct Case
    {
        const char* name;
        std::vector<Move> moves;
        Claim claim;
        int paidMinutes;
    };
    const Case cases[] = {
        {"4 minutes", {{How::Restart, 4}}, Claim::Nothing, 0},
        {"5 minutes", {{How::Restart, 5}}, Claim::Tap, 5},
        {"360 minutes, doubled by an ad", {{How::Away, 360}}, Claim::WatchAd, 360},
        {"600 minutes pay as 360", {{How::Restart, 600}}, Claim::Tap, 360},
        // An hour back, a save at the earlier time, then the clock put right: no absence has happened.
        {"a clock set back", {{How::Restart, 0}, {How::Away, -60}, {How::Away, 60}}, Claim::Nothing, 0},
        // Quit with the popup open: the next start counts from the time before the first absence.
        {"unclaimed over a quit", {{How::Restart, 30}, {How::Restart, 60}}, Claim::Tap, 90},
    };
    int number = 0;
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        const std::filesystem::path data = folder.Path() / fmt::format("case{}", number++);
        std::filesystem::copy(saved.data, data, std::filesystem::copy_options::recursive);
        Game game(data, saved.quitAt + kMargin);
        const int perMinute = game.PerMinute();
        for (const Move& move : each.moves)
        {
            if (move.how == How::Restart)
                game.Restart(Minutes{move.minutes});
            else
                game.Away(Minutes{move.minutes});
        }

        const int offered = each.paidMinutes * perMinute;
        ASSERT_EQ(game.Waiting(), offered);
        if (offered == 0)
        {
            EXPECT_EQ(game.PopupText(), std::nullopt);
            continue;
        }
        EXPECT_EQ(game.PopupText(), Amount(offered));
        const int before = game.Money();
        if (each.claim == Claim::WatchAd)
        {
            game.Tap(std::string(kPopup) + "/Ad");
            game->Do("wait 7");
            game.Tap("HouseAd/AdClose");
        }
        else
        {
            // The plain button shows a second after the popup.
            game->Do("wait 1.5");
            game.Tap(std::string(kPopup) + "/Collect/Get");
        }
        game->Do("wait 1");
        const int rate = each.claim == Claim::WatchAd ? 2 : 1;
        EXPECT_EQ(game.Money(), before + rate * offered);
        EXPECT_EQ(game.PopupText(), std::nullopt);

        // Paid once: a start soon after offers nothing more and keeps the wallet.
        const int paid = game.Money();
        game.Restart(Minutes{1});
        EXPECT_EQ(game.Waiting(), 0);
        EXPECT_EQ(game.Money(), paid);
    }
}
