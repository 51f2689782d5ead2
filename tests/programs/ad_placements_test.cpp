// Every rewarded video that the game offers, reached as a player reaches it, by the stick and taps alone, and watched
// to the end on the house network's card.
#include "tests/programs/driver.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <optional>
#include <string>

using nlohmann::json;

namespace
{

/// Far enough into the first cafe that the offers have begun: the floor pads, the HUD buttons and the upgrade pads.
constexpr const char* kIntoTheCafe = "play guide=25 limit=900";
/// Game seconds that a case waits, at most, for its offer to come up.
constexpr double kOfferPatience = 900;

void Tap(Driver& game, const Engine::Rect& rect)
{
    const Engine::Vec2 centre = rect.Centre();
    game.Do("tap " + std::to_string(centre.x) + " " + std::to_string(centre.y));
}

/// The active object of that class whose path ends in `name`, if there is one.
std::optional<json> Shown(Driver& game, const std::string& type, const std::string& name)
{
    const json found = game.Do("find " + type);
    for (const json& object : found["objects"])
        if (object["active"] == true && object["path"].get<std::string>().ends_with(name))
            return object;
    return std::nullopt;
}

/// Runs the game half a second at a time until `isThere`; false once `seconds` have gone by.
bool WaitFor(Driver& game, double seconds, const std::function<bool()>& isThere)
{
    for (double waited = 0; waited < seconds; waited += 0.5)
    {
        if (isThere())
            return true;
        game.Do("wait 0.5");
    }
    return isThere();
}

bool TapWhenShown(Driver& game, const std::string& button, double seconds = 10)
{
    std::optional<json> found;
    if (!WaitFor(game, seconds, [&] { return (found = Shown(game, "Button", button)).has_value(); }) || !found)
        return false;
    Tap(game, game.RectOf("Button", found->at("path").get<std::string>()));
    return true;
}

/// Watches the card that has come up to the end of its countdown and closes it.
void WatchTheAd(Driver& game)
{
    ASSERT_TRUE(WaitFor(game, 6, [&] { return Shown(game, "Button", "HouseAd/AdClose").has_value(); })) << "no ad came";
    game.Do("wait 5.5");
    ASSERT_TRUE(TapWhenShown(game, "HouseAd/AdClose"));
    game.Do("wait 1");
}

/// Walks onto the pad at `position`, from a step towards the middle of the floor, so that its trigger is entered anew.
void StepOnto(Driver& game, const json& position)
{
    const float x = position[0].get<float>();
    const float z = position[2].get<float>();
    const float away = std::max(std::hypot(x, z), 0.01f);
    const float aside = std::min(2.5f, away) / away;
    game.Ask("walk " + std::to_string(x - x * aside) + " " + std::to_string(z - z * aside));
    game.Do("walk " + std::to_string(x) + " " + std::to_string(z));
}

int Sum(const json& values)
{
    int sum = 0;
    for (const json& value : values)
        sum += value.get<int>();
    return sum;
}

/// The placements whose rewards the ad service handed over, in order, by the events that it recorded.
std::vector<std::string> RewardedPlacements(const std::filesystem::path& data)
{
    std::vector<std::string> placements;
    std::ifstream in(data / "events.jsonl");
    for (std::string line; std::getline(in, line);)
    {
        const json event = json::parse(line);
        const json& arguments = event["arguments"];
        if (event["call"] == "AddAdEvent" && arguments.value("action", "") == "RewardReceived")
            placements.push_back(arguments.value("placement", ""));
    }
    return placements;
}

std::string BoostTime(Driver& game, const std::string& icon)
{
    const json shown = game.Do("labels");
    for (const json& label : shown["labels"])
        if (label["path"] == "Interface/Hud/BoostIcons/" + icon + "/Text")
            return label["text"];
    return "";
}

/// Takes the floor pads as they come, watching each one's ad, until one of kind `pad` has paid its reward.
void TakeFloorPad(Driver& game, const std::string& pad, const std::function<void(Driver&)>& granted)
{
    for (double waited = 0; waited < kOfferPatience;)
    {
        std::optional<json> shown;
        for (const char* kind : {"MoneyPad", "SpeedPad", "CapacityPad"})
            if (!shown)
                shown = Shown(game, "BoostArea", kind);
        if (!shown)
        {
            game.Do("wait 5");
            waited += 5;
            continue;
        }
        const std::string path = shown->at("path");
        StepOnto(game, shown->at("position"));
        // A pad's offer lasts a while: one that has ended during the walk there lets the next come.
        if (!Shown(game, "BoostArea", path))
            continue;
        const bool isWanted = path.ends_with(pad);
        const std::string kind = path.ends_with("MoneyPad")   ? "Money"
                                 : path.ends_with("SpeedPad") ? "Speed"
                                                              : "Capacity";
        ASSERT_TRUE(TapWhenShown(game, "Interface/Boosts/" + kind + "/Panel/Ad")) << path;
        WatchTheAd(game);
        if (isWanted)
        {
            granted(game);
            return;
        }
        waited += 10;
    }
    FAIL() << "no " << pad << " came";
}

struct Placement
{
    const char* name;
    /// Which of the offers of that placement, where it has several.
    const char* way;
    std::vector<std::string> options;
    /// Reaches the offer, watches its ad and checks what it grants.
    std::function<void(Driver&)> play;
};

void MoneyFloor(Driver& game)
{
    TakeFloorPad(game, "MoneyPad", [](Driver& played) {
        // The bills land on the pad's pile, and walking over it puts them in the wallet.
        const int64_t onThePile = played.Do("state")["sales"].value("StarDucks/Cafe/MoneyPadPile", 0);
        EXPECT_GT(onThePile, 0);
        const std::optional<json> pile = Shown(played, "MoneyArea", "MoneyPadPile");
        ASSERT_TRUE(pile);
        const int64_t before = played.Do("state")["money"];
        StepOnto(played, pile->at("position"));
        played.Do("wait 2");
        EXPECT_GE(played.Do("state")["money"].get<int64_t>(), before + onThePile);
    });
}

void FloorBoost(Driver& game, const std::string& pad, const std::string& icon)
{
    TakeFloorPad(game, pad, [icon](Driver& played) {
        const std::string left = BoostTime(played, icon);
        EXPECT_THAT(left, testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]")) << "the boost runs, and shows its time";
        played.Do("wait 3");
        EXPECT_LT(BoostTime(played, icon), left) << "its time runs down";
    });
}

/// Takes the HUD boosts as they come, watching each one's ad, until `button`'s is granted; a boost that runs is not
/// offered again, so the others soon leave the offer to the one wanted.
void HudBoost(Driver& game, const std::string& button)
{
    for (double waited = 0; waited < kOfferPatience;)
    {
        std::string shown;
        for (const char* kind : {"WorkerCapacity", "WorkerSpeed", "PriceUp"})
            if (shown.empty() && Shown(game, "Button", std::string("Interface/Hud/BoostButtons/") + kind))
                shown = kind;
        if (shown.empty())
        {
            game.Do("wait 5");
            waited += 5;
            continue;
        }
        ASSERT_TRUE(TapWhenShown(game, "Interface/Hud/BoostButtons/" + shown));
        ASSERT_TRUE(TapWhenShown(game, "Interface/Boosts/" + shown + "/Panel/Ad")) << shown;
        WatchTheAd(game);
        EXPECT_THAT(BoostTime(game, shown), testing::MatchesRegex("[0-9][0-9]:[0-9][0-9]")) << shown;
        EXPECT_FALSE(Shown(game, "Button", "Interface/Hud/BoostButtons/" + shown)) << "the button goes once taken";
        if (shown == button)
            return;
        waited += 10;
    }
    FAIL() << "no " << button << " came";
}

/// How many of the staff wear the badge `badge` over their heads.
int Badges(Driver& game, const std::string& badge)
{
    int count = 0;
    const json found = game.Do("find WorldCanvas");
    for (const json& object : found["objects"])
        count += object["active"] == true && object["path"].get<std::string>().ends_with("Badges/" + badge + "/Badge");
    return count;
}

void BestUpgrade(Driver& game)
{
    // Only a pad that shows can offer its grade: a player quick to buy may have taken every grade there was, and the
    // next station that he builds brings its pad.
    for (int purchase = 0; purchase < 12 && !Shown(game, "UpgradeArea", ""); ++purchase)
        game.Do("play purchases=1 limit=300");
    std::string pad;
    ASSERT_TRUE(WaitFor(game, kOfferPatience, [&] {
        const json state = game.Do("state");
        if (!state["offers"].empty())
            pad = state["offers"].back();
        return !pad.empty();
    }));
    const json before = game.Do("state")["grades"];
    const std::optional<json> shown = Shown(game, "UpgradeArea", pad);
    if (!shown)
        FAIL() << pad;
    StepOnto(game, shown->at("position"));
    // The pad's gauge fills while the player stands on it, then the video comes.
    WatchTheAd(game);
    const json after = game.Do("state")["grades"];
    EXPECT_EQ(Sum(after), Sum(before) + 1) << pad << ": " << before << " -> " << after;
}

void OfficeCard(Driver& game, const std::string& office, const std::string& card)
{
    // The staff's speed and capacity are sold once someone works here.
    if (office == "HR" && card != "Employ")
    {
        OfficeCard(game, office, "Employ");
    }
    const std::optional<json> pad = Shown(game, office + "UpgradeArea", "");
    if (!pad)
        FAIL() << office;
    const json before = game.Do("state")["levels"];
    StepOnto(game, pad->at("position"));
    const std::string panel = office == "HR" ? "HRPanel" : "PlayerPanel";
    ASSERT_TRUE(TapWhenShown(game, "Interface/Upgrades/" + panel + "/" + card + "/Ad"));
    WatchTheAd(game);
    const json after = game.Do("state")["levels"];
    EXPECT_EQ(Sum(after), Sum(before) + 1) << before << " -> " << after;
}

/// Hires by the HR card's video, then takes the staff boost: every member wears its first badge while it runs.
void StaffBoost(Driver& game, const std::string& button, const std::string& badge)
{
    OfficeCard(game, "HR", "Employ");
    ASSERT_GT(game.Do("state")["workers"].get<int>(), 0);
    EXPECT_EQ(Badges(game, badge), 0);
    HudBoost(game, button);
    EXPECT_EQ(Badges(game, badge), game.Do("state")["workers"].get<int>());
}

int Models(Driver& game, const std::string& under)
{
    int count = 0;
    const json found = game.Do("find ModelRenderer");
    for (const json& object : found["objects"])
        count += object["active"] == true && object["path"].get<std::string>().find(under) != std::string::npos;
    return count;
}

/// The holiday offer's button on the HUD opens its popup, and its video dresses the cafe for the holiday.
void HolidayDecoration(Driver& game)
{
    EXPECT_EQ(Models(game, "Cafe/HolidayDecoration/"), 0);
    ASSERT_TRUE(TapWhenShown(game, "Interface/Hud/BoostButtons/Holiday"));
    ASSERT_TRUE(TapWhenShown(game, "Interface/Offers/Holiday/Panel/Ad"));
    WatchTheAd(game);
    EXPECT_GT(Models(game, "Cafe/HolidayDecoration/"), 0);
    EXPECT_EQ(Models(game, "Cafe/Decoration/"), 0);
    EXPECT_FALSE(Shown(game, "Button", "Interface/Hud/BoostButtons/Holiday")) << "the offer goes once taken";
    EXPECT_EQ(game.Do("prefs")["prefs"].value("Stage_0_stageDecoration", 0), 1) << "and the cafe keeps it";
}

/// Buys on until the first cafe is far enough built that the next one is offered for a video.
void BuildTillTheNextCafeIsOffered(Driver& game)
{
    for (int purchase = 0; purchase < 40 && game.Do("state")["progress"].get<double>() < 0.795; ++purchase)
        ASSERT_EQ(game.Ask("play purchases=1 limit=600")["ok"], true);
    const double progress = game.Do("state")["progress"];
    ASSERT_GE(progress, 0.795);
    ASSERT_LT(progress, 0.995) << "past the offer: the next cafe is open for free";
}

/// Taps the map button until the map is up: it takes no tap while the curtain of a stage change is down.
void OpenTheMap(Driver& game)
{
    for (int tap = 0; tap < 5; ++tap)
    {
        ASSERT_TRUE(TapWhenShown(game, "Interface/Hud/MapButton"));
        if (WaitFor(game, 3, [&] { return Shown(game, "Button", "Interface/WorldMap/Top/Close").has_value(); }))
        {
            // The map is up behind the curtain, which opens again.
            game.Do("wait 1");
            return;
        }
    }
    FAIL() << "the map does not open";
}

/// Enters the second cafe before the first is finished, by the video on the map's popup or the stage list.
void NextCafe(Driver& game, bool isByList)
{
    BuildTillTheNextCafeIsOffered(game);
    OpenTheMap(game);
    if (isByList)
    {
        ASSERT_TRUE(TapWhenShown(game, "Interface/WorldMap/Top/ListButton"));
        ASSERT_TRUE(TapWhenShown(game, "Interface/StageList/Panel/Slot1/Buttons/EnterAD"));
    }
    else
    {
        ASSERT_TRUE(TapWhenShown(game, "Interface/WorldMap/Scroll/Ground/Stage1"));
        EXPECT_FALSE(Shown(game, "Button", "Interface/WorldMap/StagePopup/Enter")) << "not yet open for free";
        ASSERT_TRUE(TapWhenShown(game, "Interface/WorldMap/OpenPopup/Open"));
    }
    WatchTheAd(game);
    ASSERT_TRUE(WaitFor(game, 10, [&] { return game.Do("state")["stage"] == 1; })) << "the second cafe comes";
    EXPECT_EQ(game.Do("prefs")["prefs"].value("Stage_1", 0), 1) << "and stays open";
}

/// Away from the game for half an hour: the welcome-back popup's video pays twice what it offers.
void WelcomeBack(Driver& game)
{
    game.Do("focus off");
    game.Do("away 30");
    game.Do("focus on");
    const int64_t offered = game.Do("state")["offline"];
    ASSERT_GT(offered, 0);
    const int64_t before = game.Do("state")["money"];
    ASSERT_TRUE(TapWhenShown(game, "Interface/Offers/OfflineReward/Panel/Ad"));
    WatchTheAd(game);
    const json after = game.Do("state");
    EXPECT_EQ(after["money"].get<int64_t>(), before + 2 * offered);
    EXPECT_EQ(after["offline"], 0) << "paid once";
    EXPECT_FALSE(Shown(game, "Button", "Interface/Offers/OfflineReward/Panel/Ad")) << "the popup goes";
}

/// The first cafe earns while the player is in the second; the map's popup or the stage list pays twice its listing.
void FormerCafe(Driver& game, bool isByList)
{
    NextCafe(game, false);
    game.Do("focus off");
    game.Do("away 30");
    game.Do("focus on");
    OpenTheMap(game);
    std::string listed;
    const auto readListing = [&](const std::string& path) {
        const json shown = game.Do("labels");
        for (const json& label : shown["labels"])
            if (label["path"] == path)
                listed = label["text"];
    };
    std::string button;
    if (isByList)
    {
        ASSERT_TRUE(TapWhenShown(game, "Interface/WorldMap/Top/ListButton"));
        button = "Interface/StageList/Panel/Slot0/Buttons/Offline";
        ASSERT_TRUE(WaitFor(game, 2, [&] { return Shown(game, "Button", button).has_value(); }));
        readListing("Interface/StageList/Panel/Slot0/OfflineBox/Text");
        ASSERT_FALSE(listed.empty());
        listed.erase(0, 1); // "+"
    }
    else
    {
        ASSERT_TRUE(TapWhenShown(game, "Interface/WorldMap/Scroll/Ground/Stage0"));
        button = "Interface/WorldMap/StagePopup/OfflineButton";
        ASSERT_TRUE(WaitFor(game, 2, [&] { return Shown(game, "Button", button).has_value(); }));
        readListing("Interface/WorldMap/StagePopup/Offline/Value");
        listed = listed.substr(0, listed.find(" / "));
    }
    // Half an hour of a cafe with a few tables stays below a thousand, so the amount is written out in full.
    ASSERT_THAT(listed, testing::MatchesRegex("[1-9][0-9]*"));
    const int64_t before = game.Do("state")["money"];
    ASSERT_TRUE(TapWhenShown(game, button));
    WatchTheAd(game);
    EXPECT_EQ(game.Do("state")["money"].get<int64_t>(), before + 2 * std::stoll(listed));
    EXPECT_FALSE(Shown(game, "Button", button)) << "nothing is left to collect";
}

void PrintTo(const Placement& placement, std::ostream* out)
{
    *out << placement.name << " " << placement.way;
}

class AdPlacementsTest : public testing::TestWithParam<Placement>
{
};

TEST_P(AdPlacementsTest, ReachedByPlayingGrantsItsReward)
{
    const Placement& placement = GetParam();
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::vector<std::string> options{"--fps", "24"};
    options.insert(options.end(), placement.options.begin(), placement.options.end());
    Driver game(data, options);
    game.Do("ready");
    ASSERT_EQ(game.Ask(kIntoTheCafe)["ok"], true);
    placement.play(game);
    EXPECT_EQ(game.Do("state")["errors"], 0);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(RewardedPlacements(data), testing::Contains(placement.name)) << "the service paid the reward";
}

std::string PlacementName(const testing::TestParamInfo<Placement>& param)
{
    const std::string way = param.param.way;
    return param.param.name + (way.empty() ? "" : "_" + way);
}

INSTANTIATE_TEST_SUITE_P(
    Placements, AdPlacementsTest,
    testing::Values(Placement{"money_floor", "", {}, MoneyFloor},
                    Placement{"boost_floor", "", {}, [](Driver& game) { FloorBoost(game, "SpeedPad", "PlayerSpeed"); }},
                    Placement{
                        "capa_floor", "", {}, [](Driver& game) { FloorBoost(game, "CapacityPad", "PlayerCapacity"); }},
                    Placement{"money_ui", "", {}, [](Driver& game) { HudBoost(game, "PriceUp"); }},
                    Placement{"best_upgrade", "", {}, BestUpgrade},
                    Placement{"worker_employ", "", {}, [](Driver& game) { OfficeCard(game, "HR", "Employ"); }},
                    Placement{"worker_speed", "", {}, [](Driver& game) { OfficeCard(game, "HR", "Speed"); }},
                    Placement{"worker_capacity", "", {}, [](Driver& game) { OfficeCard(game, "HR", "Capacity"); }},
                    Placement{"player_speed", "", {}, [](Driver& game) { OfficeCard(game, "Player", "Speed"); }},
                    Placement{"player_capacity", "", {}, [](Driver& game) { OfficeCard(game, "Player", "Capacity"); }},
                    Placement{"player_price", "", {}, [](Driver& game) { OfficeCard(game, "Player", "Price"); }},
                    Placement{"capa_ui", "", {}, [](Driver& game) { StaffBoost(game, "WorkerCapacity", "Capacity1"); }},
                    Placement{"boost_ui", "", {}, [](Driver& game) { StaffBoost(game, "WorkerSpeed", "Speed1"); }},
                    // The holiday offer runs until the end of January 2023.
                    Placement{"christmas_ui", "", {"--now", "2023-01-15T12:00:00"}, HolidayDecoration},
                    Placement{"next_level", "map", {}, [](Driver& game) { NextCafe(game, false); }},
                    Placement{"next_level", "list", {}, [](Driver& game) { NextCafe(game, true); }},
                    Placement{"offline_reward", "welcome", {}, WelcomeBack},
                    Placement{"offline_reward", "map", {}, [](Driver& game) { FormerCafe(game, false); }},
                    Placement{"offline_reward", "list", {}, [](Driver& game) { FormerCafe(game, true); }}),
    PlacementName);

} // namespace
