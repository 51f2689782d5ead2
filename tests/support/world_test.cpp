/*
 * Builds a fresh world for each test over its own asset folder and the game's, drives it by a
 * manual clock, and fails the test on errors that were not taken.
 */
#include "tests/support/world_test.h"

#include "platform/system/build_facts.h"

#include <cmath>

using namespace Engine;

void WorldTest::SetUp()
{
    // Listening starts before the world is built, so errors from its construction count too.
    Log::Written().Subscribe(_listener, [this](const LogLine& line) {
        if (line.level >= LogLevel::Error)
            _errors.push_back(line.origin.empty() ? line.message : line.origin + ": " + line.message);
    });
    Restart();
}

void WorldTest::TearDown()
{
    // Destroyed before the check, so errors logged on the way out still count.
    world.reset();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

void WorldTest::Restart()
{
    world.reset();
    WorldSetup setup{.clock = clock};
    setup.assetFolders = {assets.Path(), Platform::BuildFacts::Assets(), Platform::BuildFacts::BuiltAssets()};
    Configure(setup);
    world = std::make_unique<World>(std::move(setup));
}

void WorldTest::LoadScene(std::string_view objects)
{
    assets.Write("scenes/index.json", R"(["test"])");
    assets.Write("scenes/test.json", objects);
    Restart();
    world->Start();
}

void WorldTest::Step(int frames)
{
    for (int i = 0; i < frames; ++i)
    {
        clock.Advance(kFrame);
        world->Step(kFrame);
    }
}

void WorldTest::RunFor(float seconds)
{
    // Rounded, not cut: 0.1 s is 6 frames even if the float division lands just below 6.
    Step(static_cast<int>(std::lround(seconds / kFrame)));
}
