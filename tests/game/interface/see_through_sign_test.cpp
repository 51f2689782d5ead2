#include "engine/canvas/canvas_group.h"
#include "game/interface/see_through_sign.h"
#include "tests/game/stations/station_test.h"

namespace
{

using SeeThroughSignTest = StationTest;

TEST_F(SeeThroughSignTest, ASignTurnsSeeThroughWhileItLiesOverThePlayerOnTheScreen)
{
    // Seen from the game's own angle, and a board at the height of a counter's, right over the origin.
    LoadStation(R"(
        {"name": "Camera", "position": [-20, 20, -25], "rotation": [32, 38.7, 0], "components": {"Camera": {}}},
        {"name": "Board", "template": "stations/max_sign", "position": [0, 2.2, 0]})");
    const Engine::CanvasGroup& group = *Engine::Scene::Find("Stage/Board/Sign")->Get<Engine::CanvasGroup>();
    MoveTo({0, 0, 0});
    RunFor(SeeThroughSign::kFadeSeconds / 3);
    EXPECT_GT(group.Alpha(), SeeThroughSign::kSeeThroughAlpha) << "it fades, so that passing by does not flicker";
    EXPECT_LT(group.Alpha(), 1.0f);

    struct Case
    {
        const char* where;
        Engine::Vec3 player;
        float alpha;
    };
    for (const Case& stand : {
             Case{"under it", {0, 0, 0}, SeeThroughSign::kSeeThroughAlpha},
             Case{"a step to its side", {2.5f, 0, -2}, 1},
             // Farther from the camera, where the board stands between them.
             Case{"behind it", {1.5f, 0, 1.9f}, SeeThroughSign::kSeeThroughAlpha},
             Case{"in front, well below it", {-1.6f, 0, -2}, 1},
             Case{"far away", kAway, 1},
         })
    {
        SCOPED_TRACE(stand.where);
        MoveTo(stand.player);
        RunFor(SeeThroughSign::kFadeSeconds * 2);
        EXPECT_FLOAT_EQ(group.Alpha(), stand.alpha);
    }
}

TEST_F(SeeThroughSignTest, ASignClearsTheWayForThePlayersOwnMaxBelowOrBesideIt)
{
    LoadStation(R"(
        {"name": "Camera", "position": [-20, 20, -25], "rotation": [32, 38.7, 0], "components": {"Camera": {}}},
        {"name": "Board", "template": "stations/max_sign", "position": [0, 2.4, 0]})");
    const Engine::CanvasGroup& group = *Engine::Scene::Find("Stage/Board/Sign")->Get<Engine::CanvasGroup>();
    const SeeThroughSign& sign = *Engine::Scene::Find("Stage/Board/Sign")->Get<SeeThroughSign>();
    // Clear of his body on the screen, but not of his "MAX" while it shows.
    const std::pair<const char*, Engine::Vec3> stands[] = {
        // A step nearer the camera, his "MAX" just under the sign's foot, as at a machine's front.
        {"in front of it", {-1.0f, 0, -1.3f}},
        // Level with it on the screen, his "MAX" just past its end.
        {"beside it", {1.3f, 0, -1.0f}},
    };
    for (const bool full : {false, true})
    {
        if (full)
            Carry(ItemType::Coffee, 5);
        for (const auto& [where, position] : stands)
        {
            SCOPED_TRACE(fmt::format("{}, {}", where, full ? "his MAX showing" : "no MAX"));
            MoveTo(position);
            RunFor(SeeThroughSign::kFadeSeconds * 2);
            ASSERT_FALSE(sign.SignOnScreen().Overlaps(sign.PlayerOnScreen().first));
            EXPECT_FLOAT_EQ(group.Alpha(), full ? SeeThroughSign::kSeeThroughAlpha : 1.0f);
        }
    }
}

TEST_F(SeeThroughSignTest, AnOrderBalloonKeepsAsMuchAsItsDataAskForAndNoMoreThanAll)
{
    LoadStation(R"(
        {"name": "Camera", "position": [-20, 20, -25], "rotation": [32, 38.7, 0], "components": {"Camera": {}}},
        {"name": "Balloon", "template": "showroom/balloon", "position": [0, 1.2, 0], "rotation": [32, 38.7, 0],
         "overrides": {"Balloon": {"components": {"CanvasGroup": {}, "SeeThroughSign": {"seeThroughAlpha": 0.5}}}}})");
    MoveTo({0, 0, 0}); // the balloon's tail at his chest, the balloon over his head
    RunFor(SeeThroughSign::kFadeSeconds * 2);
    EXPECT_FLOAT_EQ(Engine::Scene::Find("Stage/Balloon/Balloon")->Get<Engine::CanvasGroup>()->Alpha(), 0.5f);

    EXPECT_THAT([&] { LoadStation(R"({"name": "Sign", "components": {"SeeThroughSign": {"seeThroughAlpha": 1.5}}})"); },
                testing::ThrowsMessage<Engine::DataError>(testing::HasSubstr("seeThroughAlpha")));
}

} // namespace
