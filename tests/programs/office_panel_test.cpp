// An office's panel covers the lower part of the screen, where the thumb rests: a drag that starts on it away from
// its buttons still steers the player, and walking off the office closes the panel.
#include "tests/programs/driver.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>

using nlohmann::json;

namespace
{

std::optional<json> Find(Driver& game, const std::string& type, const std::string& name)
{
    const json found = game.Do("find " + type);
    for (const json& object : found["objects"])
        if (object["path"].get<std::string>().ends_with(name))
            return object;
    return std::nullopt;
}

float Distance(const json& from, const json& to)
{
    const float x = to[0].get<float>() - from[0].get<float>();
    const float z = to[2].get<float>() - from[2].get<float>();
    return std::hypot(x, z);
}

TEST(OfficePanelTest, ADragFromThePanelAwayFromItsButtonsWalksOffTheOfficeAndClosesIt)
{
    TempFolder folder;
    Driver game(folder.Path() / "data", {"--size", "720x1280"});
    game.Do("ready");
    game.Do("play stage limit=4000");
    const std::optional<json> office = Find(game, "PlayerUpgradeArea", "PlayerOffice");
    if (!office)
        FAIL() << "no player office";
    const auto isPanelShown = [&game] {
        const std::optional<json> panel = Find(game, "CanvasRect", "Upgrades/PlayerPanel");
        return panel && panel->at("active") == true;
    };
    game.Do(fmt::format("walk {} {}", office->at("position")[0].get<float>(), office->at("position")[2].get<float>()));
    game.Do("wait 1");
    ASSERT_TRUE(isPanelShown());

    // On a card's title, and in the gap between two cards: neither is a button.
    const Engine::Rect title = game.RectOf("Label", "PlayerPanel/Capacity/Title");
    const Engine::Rect speed = game.RectOf("CanvasRect", "PlayerPanel/Speed");
    const Engine::Rect capacity = game.RectOf("CanvasRect", "PlayerPanel/Capacity");
    const Engine::Vec2 gap{(speed.max.x + capacity.min.x) / 2, (capacity.min.y + capacity.max.y) / 2};
    for (const Engine::Vec2 start : {title.Centre(), gap})
    {
        SCOPED_TRACE(fmt::format("from {} {}", start.x, start.y));
        const json before = game.Do("state");
        game.Do(fmt::format("press {} {}", start.x, start.y));
        // Up the screen, away from the office and towards the middle of the cafe.
        for (int step = 1; step <= 6; ++step)
        {
            game.Do(fmt::format("move {} {}", start.x, start.y - 15.0f * static_cast<float>(step)));
            game.Do("wait 0.15");
        }
        game.Do("wait 1.2");
        const json during = game.Do("state");
        game.Do("release");
        EXPECT_GT(Distance(before["player"], during["player"]), 1.5f) << before["player"] << during["player"];
        EXPECT_FALSE(isPanelShown());

        // Back onto the office for the next start.
        game.Do(
            fmt::format("walk {} {}", office->at("position")[0].get<float>(), office->at("position")[2].get<float>()));
        game.Do("wait 1");
        ASSERT_TRUE(isPanelShown());
    }
    EXPECT_EQ(game.Do("state")["errors"], 0);
    game.Do("quit");
    EXPECT_EQ(game.Wait(), 0);
}

} // namespace
