/*
 * Runs the `VisitorSpawner` template through a subclass whose hooks return plain fields, so a test
 * opens counters, fills queues and sets the VIP chance by hand. The base decides when to spawn and
 * whether a VIP comes; the subclass only logs the result. `SpawnStart` must be called before
 * anything is sent.
 */
#include "game/characters/visitor_spawner.h"
#include "tests/game/characters/cafe_test.h"

using namespace Engine;

namespace
{

/// A spawner over counters that the test opens and fills by hand.
class TestSpawner : public VisitorSpawner<TestSpawner>
{
public:
    bool hasCounters = true;
    bool isOpen = true;
    bool hasRoom = true;
    bool hasVipKinds = true;
    float stageRate = 10;
    float runningRate = 0;
    bool isMax = false;
    /// One letter a visitor: "n" ordinary, "v" VIP, with the running chance after it.
    std::vector<std::pair<char, float>> sent;

protected:
    bool HasCounters() const override { return hasCounters; }
    bool HasOpenCounter() const override { return isOpen; }
    bool HasQueueRoom() const override { return isOpen && hasRoom; }
    float SpawnTime() const override { return 5; }
    float StageVipRate() const override { return stageRate; }
    // The running chance and the full flag are handed out by reference, so the base keeps its
    // state in these fields and the tests can read it.
    float& RunningVipRate() override { return runningRate; }
    bool& IsMax() override { return isMax; }
    bool HasVipKinds() const override { return hasVipKinds; }
    // -1 marks an entry whose chance is not known yet. `LateUpdate` fills it in with the running
    // chance as it stands after the spawn.
    void SpawnRandomVip() override { sent.emplace_back('v', -1); }
    void SpawnRandomNormal() override { sent.emplace_back('n', -1); }

    void LateUpdate() override
    {
        for (auto& [kind, rate] : sent)
            if (rate < 0)
                rate = runningRate;
    }
};

class VisitorSpawnerTest : public CafeTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        CafeTest::Configure(setup);
        // The type has to be registered before the scene names it in its JSON.
        setup.componentTypes.Add<TestSpawner>();
    }

    TestSpawner& LoadSpawner()
    {
        LoadCafe("", "", R"(, {"name": "Spawner", "components": {"TestSpawner": {}}})");
        return At<TestSpawner>("Spawner");
    }
};

TEST_F(VisitorSpawnerTest, TheFirstVisitorComesOnceACounterIsOpenAndThenEachIntervalWhileThereIsRoom)
{
    TestSpawner& spawner = LoadSpawner();
    spawner.hasVipKinds = false;
    spawner.isOpen = false;
    RunFor(1);
    EXPECT_EQ(spawner.countdownTimer, TestSpawner::kStopped) << "stopped until told to start";

    spawner.SpawnStart();
    RunFor(1);
    EXPECT_TRUE(spawner.sent.empty()) << "no counter open";
    EXPECT_FALSE(spawner.spawnEnable);

    spawner.isOpen = true;
    RunFor(0.1f);
    EXPECT_TRUE(spawner.sent.empty());
    RunFor(0.12f);
    EXPECT_EQ(spawner.sent.size(), 1) << "0.1 to 0.2 s after the counter opened";

    // Full queues hold the countdown where it stands.
    RunFor(2);
    spawner.hasRoom = false;
    // About 2 s of the 5 s interval have passed. The rest must be unchanged after 10 s of full
    // queues, and it runs on from there once there is room.
    const float left = spawner.countdownTimer;
    RunFor(10);
    EXPECT_TRUE(spawner.isMax);
    EXPECT_FLOAT_EQ(spawner.countdownTimer, left);
    EXPECT_EQ(spawner.sent.size(), 1);
    spawner.hasRoom = true;
    RunFor(left + 0.05f);
    EXPECT_EQ(spawner.sent.size(), 2);
    RunFor(5);
    EXPECT_EQ(spawner.sent.size(), 3);

    spawner.SpawnStop();
    RunFor(10);
    EXPECT_EQ(spawner.sent.size(), 3);
    EXPECT_FALSE(spawner.spawnEnable);
}

TEST_F(VisitorSpawnerTest, TheVipChanceDropsAfterEachVipAndClimbsWithEachOrdinaryVisitor)
{
    TestSpawner& spawner = LoadSpawner();
    // With this flag left alone no VIP comes at all, as the next test shows.
    game->enableInterstitialCoroutine = true; // past the opening of the tutorial
    spawner.stageRate = 50;
    spawner.SpawnStart();
    // 400 s at one visitor in 5 s gives about 80, comfortably over the 60 asked for.
    RunFor(400);
    ASSERT_GT(spawner.sent.size(), 60);
    // The chance starts at the stage's 50. A VIP drops it to 0, then ordinary visitors bring it to
    // 1, 2, 3 and so on, never above 50.
    float before = spawner.stageRate;
    int vips = 0;
    for (const auto& [kind, rate] : spawner.sent)
    {
        if (kind == 'v')
        {
            ++vips;
            EXPECT_EQ(rate, 0);
        }
        else
            EXPECT_EQ(rate, std::min(before + 1, spawner.stageRate));
        before = rate;
    }
    EXPECT_GT(vips, 0);
}

TEST_F(VisitorSpawnerTest, NoVipComesWithoutVipKindsOrBeforeTheGateOpens)
{
    // The first round has no VIP kinds; the second has them, but the tutorial's flag is still
    // unset. At a stage rate of 100 the chance alone would not hold a VIP back.
    for (const bool hasKinds : {false, true})
    {
        TestSpawner& spawner = LoadSpawner();
        spawner.hasVipKinds = hasKinds;
        spawner.stageRate = 100;
        spawner.SpawnStart();
        RunFor(60);
        ASSERT_FALSE(spawner.sent.empty());
        for (const auto& [kind, rate] : spawner.sent)
        {
            EXPECT_EQ(kind, 'n');
            EXPECT_EQ(rate, 100) << "the running chance stays at the stage's";
        }
    }
}

} // namespace
