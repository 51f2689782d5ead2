// Every screen of a played game, opened by taps in each language at the phone, tablet and desktop sizes: no label
// overflows, lacks a glyph, breaks a word, lies under another graphic of its screen, shows a text key or draws with
// another language's face, no two buttons of a screen overlap, and the curtain hides the cafe.
#include "tests/programs/driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

using nlohmann::json;

namespace
{

/// The columns of the text table, in the order of the language list's rows.
const std::vector<std::string> kLanguages{"en", "ko", "ja", "po", "de", "fr", "zh_trad"};

/// The face of each language's own letters, by the order of the list; Latin letters all come from the first face.
const std::vector<std::string> kFaces{"", "noto_korean", "noto_japanese", "", "", "", "noto_chinese_traditional"};

/// Whether the faces that drew a label, as `labels` gives them, are those of the language.
bool IsInFacesOf(const std::string& faces, int language)
{
    for (size_t start = 0; start < faces.size();)
    {
        const size_t end = std::min(faces.find('+', start), faces.size());
        const std::string face = faces.substr(start, end - start);
        if (face != "quicksand" && face != kFaces[language])
            return false;
        start = end + 1;
    }
    return true;
}

/// Each text key by the texts that the table gives it.
std::map<std::string, json> TextKeys()
{
    std::ifstream file(std::filesystem::path(TABLEHOP_ASSETS) / "text/statics/Locale_1.json");
    std::map<std::string, json> keys;
    for (const json& entry : json::parse(file))
        keys[entry["key"]] = entry;
    return keys;
}

struct Box
{
    std::string path;
    float x, y, width, height;

    bool Overlaps(const Box& other) const
    {
        return x < other.x + other.width && other.x < x + width && y < other.y + other.height && other.y < y + height;
    }
};

Box BoxOf(const json& object)
{
    const auto [x, y, width, height] = object.at("rect").get<std::array<float, 4>>();
    return {object["path"], x, y, width, height};
}

class ScreensTest : public testing::TestWithParam<const char*>
{
protected:
    void SetUp() override
    {
        const std::string size = GetParam();
        const size_t by = size.find('x');
        width = std::stof(size.substr(0, by));
        height = std::stof(size.substr(by + 1));
    }

    /// The shown buttons whose path holds `part`.
    std::vector<Box> Buttons(const std::string& part)
    {
        std::vector<Box> shown;
        const json found = game.Do("find Button");
        for (const json& object : found["objects"])
            if (object["active"] == true && object.contains("rect") &&
                object["path"].get<std::string>().find(part) != std::string::npos)
                shown.push_back(BoxOf(object));
        return shown;
    }

    bool Tap(const std::string& name)
    {
        for (const Box& button : Buttons(""))
            if (button.path.ends_with(name))
            {
                game.Do(fmt::format("tap {} {}", button.x + button.width / 2, button.y + button.height / 2));
                return true;
            }
        return false;
    }

    /// Checks the labels shown now, and the buttons of the screen whose objects' paths hold `screen` (none if empty).
    void Check(const std::string& what, const std::string& screen)
    {
        const std::string where = fmt::format("{} at {}, {}", what, GetParam(), kLanguages[language]);
        const json shown = game.Do("labels");
        for (const json& label : shown["labels"])
        {
            EXPECT_FALSE(label["overflows"].get<bool>()) << where << ": " << label;
            EXPECT_EQ(label["missingGlyphs"], 0) << where << ": " << label;
            EXPECT_FALSE(label["splitsWord"].get<bool>()) << where << ": " << label;
            EXPECT_FALSE(label["covered"].get<bool>()) << where << ": " << label;
            // The language list names each language in its own letters.
            const std::string path = label["path"];
            const size_t listRow = path.find("Dropdown/List/Row");
            const int own = listRow == std::string::npos ? language : std::stoi(path.substr(listRow + 17));
            EXPECT_TRUE(IsInFacesOf(label["face"], own)) << where << ": " << label;
            const std::string text = label["text"];
            if (const auto entry = keys.find(text); entry != keys.end())
            {
                const json& row = entry->second;
                EXPECT_EQ(row.value(kLanguages[language], row.value("en", "")), text)
                    << where << ": a text key stands as it is in " << label;
            }
        }
        if (screen.empty())
            return;
        const std::vector<Box> buttons = Buttons(screen);
        EXPECT_FALSE(buttons.empty()) << where << ": nothing to tap under " << screen;
        for (size_t i = 0; i < buttons.size(); ++i)
        {
            const Box& one = buttons[i];
            EXPECT_TRUE(one.x >= 0 && one.y >= 0 && one.x + one.width <= width && one.y + one.height <= height)
                << where << ": " << one.path << " leaves the screen";
            for (size_t j = i + 1; j < buttons.size(); ++j)
                EXPECT_FALSE(one.Overlaps(buttons[j])) << where << ": " << one.path << " overlaps " << buttons[j].path;
        }
    }

    void PickLanguage(int row)
    {
        ASSERT_TRUE(Tap("Hud/SettingsButton"));
        game.Do("wait 0.6");
        ASSERT_TRUE(Tap("Language/Dropdown"));
        game.Do("wait 0.5");
        // Each row names its language in its own script.
        Check("the language list", "Dropdown/List/");
        ASSERT_TRUE(Tap(fmt::format("Dropdown/List/Row{}", row)));
        language = row;
        game.Do("wait 0.5");
        Check("the settings", "Interface/Settings/");
        // Each switch's word for off is longer than that for on in some languages, and lies on the other side.
        ASSERT_TRUE(Tap("Sound/Switch"));
        ASSERT_TRUE(Tap("Haptic/Switch"));
        game.Do("wait 0.3");
        Check("the settings switched off", "Interface/Settings/");
        ASSERT_TRUE(Tap("Sound/Switch"));
        ASSERT_TRUE(Tap("Haptic/Switch"));
        ASSERT_TRUE(Tap("Settings/Panel/Close"));
        game.Do("wait 0.6");
    }

    /// Where the office that stands in this cafe lies, if one does.
    std::optional<std::array<float, 3>> OfficeAt(const std::string& office)
    {
        const json found = game.Do("find " + office);
        for (const json& object : found["objects"])
            if (object["active"] == true)
                return object["position"].get<std::array<float, 3>>();
        ADD_FAILURE() << "no office " << office << " stands";
        return std::nullopt;
    }

    /// Steps on an office and off it again.
    void VisitOffice(const std::string& office, const std::string& panel)
    {
        const auto at = OfficeAt(office);
        if (!at)
            return;
        const auto [x, y, z] = *at;
        // The office's desk stops the player short of it: he stands on the far part of its pad.
        game.Ask(fmt::format("walk {} {}", x, z + 0.7));
        game.Do("wait 0.8");
        Check(panel, "Upgrades/" + panel + "/");
        game.Ask(fmt::format("walk {} {}", x, z + 4));
        game.Do("wait 0.6");
    }

    /// The popups of the boosts that the screen offers now, and of the holiday decoration.
    void CheckBoosts()
    {
        for (const Box& button : Buttons("Hud/BoostButtons/"))
        {
            // A timed offer may have ended while another's popup was open.
            if (!Tap(button.path))
                continue;
            game.Do("wait 0.8");
            Check(button.path, button.path.ends_with("Holiday") ? "Offers/Holiday/" : "Interface/Boosts/");
            ASSERT_TRUE(Tap("Close"));
            game.Do("wait 0.6");
        }
    }

    /// An hour away, and the welcome back on return.
    void CheckWelcomeBack()
    {
        game.Do("focus off");
        game.Do("away 60");
        game.Do("focus on");
        game.Do("wait 1.5");
        Check("the welcome back", "Offers/OfflineReward/");
        ASSERT_TRUE(Tap("OfflineReward/Panel/Collect/Get"));
        game.Do("wait 1");
    }

    void CheckMap()
    {
        ASSERT_TRUE(Tap("Hud/MapButton"));
        ThroughCurtain("the world map");
        Check("the world map", "Interface/WorldMap/");
        for (int cafe = 0; cafe < 4; ++cafe)
        {
            ASSERT_TRUE(Tap(fmt::format("Ground/Stage{}", cafe)));
            game.Do("wait 0.8");
            // A locked cafe opens no popup.
            if (Buttons("StagePopup/Close").empty())
                continue;
            Check(fmt::format("the popup of cafe {}", cafe), "WorldMap/StagePopup/");
            ASSERT_TRUE(Tap("StagePopup/Close"));
            game.Do("wait 0.6");
        }
        ASSERT_TRUE(Tap("Top/ListButton"));
        game.Do("wait 0.8");
        Check("the list of cafes", "Interface/StageList/");
        ASSERT_TRUE(Tap("StageList/Panel/Close"));
        game.Do("wait 0.6");
    }

    /// Runs frames until the curtain has closed and opened again; once its two halves meet they cover the screen.
    void ThroughCurtain(const std::string& what)
    {
        bool closed = false;
        for (int frame = 0; frame < 100; ++frame)
        {
            game.Do("wait 0.05");
            std::optional<Box> left, right;
            const json found = game.Do("find CanvasImage");
            for (const json& object : found["objects"])
            {
                if (object["active"] != true || !object.contains("rect"))
                    continue;
                if (object["path"] == "Interface/Curtain/Left")
                    left = BoxOf(object);
                if (object["path"] == "Interface/Curtain/Right")
                    right = BoxOf(object);
            }
            if (!left || !right)
            {
                if (closed)
                    return;
                continue;
            }
            if (!closed && left->x + left->width >= right->x)
            {
                closed = true;
                const std::string where = fmt::format("the curtain before {} at {}", what, GetParam());
                EXPECT_LE(left->x, 0) << where;
                EXPECT_GE(right->x + right->width, width) << where;
                EXPECT_TRUE(left->y <= 0 && left->y + left->height >= height) << where;
                EXPECT_TRUE(right->y <= 0 && right->y + right->height >= height) << where;
            }
        }
        ADD_FAILURE() << "the curtain before " << what << " never " << (closed ? "opened" : "closed");
    }

    TempFolder folder;
    /// While the holiday decoration is on offer.
    Driver game{folder.Path() / "data",
                std::vector<std::string>{"--fps", "24", "--size", GetParam(), "--now", "2023-01-10T12:00:00"}};
    float width = 0;
    float height = 0;
    int language = 0;
    const std::map<std::string, json> keys = TextKeys();
};

TEST_P(ScreensTest, EveryScreenFitsInEveryLanguage)
{
    game.Do("wait 0.2");
    Check("the loading screen", "");
    game.Do("ready");
    // The first cafe finished: its offices stand and the map leads on.
    ASSERT_EQ(game.Do("play stage")["stage"], 0);
    game.Do("wait 1");

    // A boost that the HUD offers for a while, for an ad, so that its timer shows while the languages change. The
    // game offers one every two minutes.
    std::optional<Box> offer;
    for (int second = 0; second < 150 && !offer; ++second)
    {
        for (const Box& button : Buttons("Hud/BoostButtons/"))
            if (!button.path.ends_with("Holiday"))
                offer = button;
        if (!offer)
            game.Do("wait 1");
    }
    if (!offer)
        FAIL() << "the HUD offers no boost";
    const Box offered = *offer;
    ASSERT_TRUE(Tap(offered.path));
    game.Do("wait 0.8");
    const std::vector<Box> popup = Buttons("Interface/Boosts/");
    const auto ad = std::ranges::find_if(popup, [](const Box& button) { return button.path.ends_with("Panel/Ad"); });
    ASSERT_NE(ad, popup.end()) << "the popup of " << offered.path << " offers no ad";
    ASSERT_TRUE(Tap(ad->path));
    game.Do("wait 7");
    ASSERT_TRUE(Tap("HouseAd/AdClose"));
    game.Do("wait 0.5");
    const json shown = game.Do("labels")["labels"];
    EXPECT_TRUE(std::ranges::any_of(shown, [](const json& label) {
        return label["path"].get<std::string>().starts_with("Interface/Hud/BoostIcons/");
    })) << "no timer of the boost";

    for (int row = 0; row < static_cast<int>(kLanguages.size()); ++row)
    {
        PickLanguage(row);
        Check("the cafe", "Interface/Hud/");
        CheckBoosts();
        CheckWelcomeBack();
        VisitOffice("HRUpgradeArea", "HRPanel");
        VisitOffice("PlayerUpgradeArea", "PlayerPanel");
        CheckMap();
        ASSERT_TRUE(Tap("WorldMap/Top/Close"));
        ThroughCurtain("the cafe");
    }

    // An ad for an office's level, on the house card.
    const auto office = OfficeAt("PlayerUpgradeArea");
    if (!office)
        return;
    const auto [x, y, z] = *office;
    game.Ask(fmt::format("walk {} {}", x, z + 0.7));
    game.Do("wait 0.8");
    ASSERT_TRUE(Tap("PlayerPanel/Speed/Ad"));
    game.Do("wait 0.5");
    Check("the ad card", "HouseAd/");
    game.Do("wait 6");
    ASSERT_TRUE(Tap("HouseAd/AdClose"));
    game.Do("wait 0.5");
    game.Ask("walk -0.8 -1.9");

    // On to the next cafe, behind the curtain.
    ASSERT_TRUE(Tap("Hud/MapButton"));
    ThroughCurtain("the world map");
    ASSERT_TRUE(Tap("Ground/Stage1"));
    game.Do("wait 0.8");
    ASSERT_TRUE(Tap("StagePopup/Enter"));
    ThroughCurtain("the next cafe");
    EXPECT_EQ(game.Do("ready")["stage"], 1);
    game.Do("wait 2");
    Check("the next cafe", "Interface/Hud/");
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);
}

// A phone, a tall phone, a tablet and a wide desktop window.
INSTANTIATE_TEST_SUITE_P(Sizes, ScreensTest, testing::Values("720x1280", "720x1600", "768x1024", "1280x720"),
                         [](const testing::TestParamInfo<const char*>& size) {
                             return std::string("Size") + size.param;
                         });

} // namespace
