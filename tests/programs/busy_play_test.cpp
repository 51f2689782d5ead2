#include "tests/programs/driver.h"

#include <gmock/gmock.h>

using nlohmann::json;

namespace
{

/// The finished fourth cafe with its five workers, saved a minute before the start.
const std::vector<std::string> kBusyGame = {"--prefs", TABLEHOP_BUSY_GAME, "--now", "2027-03-01T14:16:00", "--seed",
                                            "3"};
/// Game time in which the queues fill and the first of each kind of visitor has come and painted its models; the
/// first VIP car comes after two minutes.
constexpr const char* kWarmUp = "play purchases=1 limit=240";
/// Game time in which, besides, every pool has grown to what play asks of it: after four minutes the pools of goods
/// and bills still grow, and that growth was half of what the next minute allocated.
constexpr const char* kSettling = "play purchases=1 limit=360";
constexpr const char* kSteadyPlay = "play purchases=1 limit=60";
/// What steady play and the busiest frame may cost at most: fewer than one allocation in ten frames, 150 draw calls
/// and 150,000 triangles in view, wherever the player's walk stands when a frame is drawn.
constexpr int64_t kFramesPerAllocation = 10;
constexpr int kMostTrianglesInView = 150000;
/// With those drawn into the shadow map, which are not seen themselves.
constexpr int kMostTriangles = 200000;
constexpr int kMostDrawCalls = 150;
/// Frames drawn 20 s of play apart.
constexpr int kShots = 12;

class BusyPlayTest : public testing::Test
{
protected:
    std::filesystem::path Data() const { return folder.Path() / "data"; }

    TempFolder folder;
};

TEST_F(BusyPlayTest, SteadyPlayInTheBusiestCafeHardlyAllocates)
{
    Driver game(Data(), kBusyGame);
    EXPECT_EQ(game.Do("ready")["workers"], 5);
    // With everything bought the player only serves and collects, and plays on to the limit.
    game.Ask(kSettling);
    game.Do("stats");
    EXPECT_EQ(game.Ask(kSteadyPlay)["errors"], 0);
    const json stats = game.Do("stats");
    EXPECT_GT(stats["frames"], 3000);
    EXPECT_LT(stats["allocations"].get<int64_t>() * kFramesPerAllocation, stats["frames"].get<int64_t>()) << stats;
}

TEST_F(BusyPlayTest, TheBusiestCafeDrawsInFewCalls)
{
    Driver game(Data(), kBusyGame);
    game.Do("ready");
    game.Ask(kWarmUp);
    const json drawn = game.Do("shot " + (folder.Path() / "busy.png").string());
    EXPECT_LE(drawn["triangles"], kMostTriangles);
    // What is in view changes as the player walks from pile to pile and the towers of goods come and go.
    for (int shot = 0; shot < kShots; ++shot)
    {
        const json frame = shot == 0 ? drawn : game.Do("shot " + (folder.Path() / "busy.png").string());
        EXPECT_LE(frame["drawCalls"], kMostDrawCalls) << "shadows and interface included, shot " << shot;
        EXPECT_LE(frame["triangles"].get<int>() - frame["shadowTriangles"].get<int>(), kMostTrianglesInView)
            << "shot " << shot;
        game.Ask("play purchases=1 limit=20");
    }
}

} // namespace
