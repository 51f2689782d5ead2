#include "tests/programs/driver.h"

#include <fmt/format.h>
#include <gmock/gmock.h>

#include <map>

using nlohmann::json;

namespace
{

/// The visible labels by path, less the rows of an open list.
std::map<std::string, std::string> Texts(Driver& game)
{
    std::map<std::string, std::string> texts;
    const json answer = game.Do("labels");
    for (const json& label : answer["labels"])
    {
        const std::string path = label["path"];
        EXPECT_TRUE(label["overflows"] == false && label["missingGlyphs"] == 0) << label;
        if (path.find("/List/") == std::string::npos)
            texts[path] = label["text"];
    }
    return texts;
}

void Tap(Driver& game, const std::string& type, const std::string& name)
{
    const Engine::Vec2 centre = game.RectOf(type, name).Centre();
    game.Do(fmt::format("tap {} {}", centre.x, centre.y));
}

void OpenSettings(Driver& game)
{
    game.Do("ready");
    game.Do("draw on");
    Tap(game, "Button", "Hud/SettingsButton");
    game.Do("wait 1");
}

TEST(LanguageTest, PickingALanguageRewritesEveryTextAtOnceAndARestartKeepsIt)
{
    TempFolder folder;
    const std::filesystem::path data = folder.Path() / "data";
    std::map<std::string, std::string> korean;
    {
        Driver game(data, {"--fps", "24"});
        OpenSettings(game);
        const std::map<std::string, std::string> english = Texts(game);
        ASSERT_EQ(english.at("Interface/Settings/Panel/Title"), "Settings");

        Tap(game, "Dropdown", "Language/Dropdown");
        game.Do("wait 0.5");
        Tap(game, "Toggle", "Dropdown/List/Row1");
        korean = Texts(game);
        EXPECT_EQ(korean["Interface/Settings/Panel/Contents/Language/Dropdown/Caption"], "한국어");
        // The cafe's labels as well as the panel's take the Korean face in that frame; one of icons alone has none.
        const json labels = game.Do("labels")["labels"];
        for (const json& label : labels)
            EXPECT_THAT(
                label["face"].get<std::string>(),
                testing::AnyOf("", "quicksand", "noto_korean", "quicksand+noto_korean", "noto_korean+quicksand"))
                << label;
        // Within the same frame: the caption under the panel too, and nothing that spoke English still does.
        for (const auto& [path, text] : english)
        {
            if (text.find_first_of("abcdefghijklmnopqrstuvwxyz") != std::string::npos)
            {
                EXPECT_NE(korean[path], text) << path;
            }
        }
        game.Do("quit");
        EXPECT_EQ(game.Wait(), 0);
    }
    Driver again(data, {"--fps", "24"});
    OpenSettings(again);
    EXPECT_EQ(Texts(again), korean);
}

} // namespace
