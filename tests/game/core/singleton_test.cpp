/*
 * Checks that the lookup of a singleton follows the living object and does not hold on to one that
 * was destroyed.
 */
#include "engine/scene/scene.h"
#include "game/core/string_manager.h"
#include "game/game_components.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class SingletonTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }
};

TEST_F(SingletonTest, FindsTheNewObjectOnceTheOldOneIsGone)
{
    // Asked before any object exists, the lookup is empty, and that answer must not stick: the
    // next call has to find First.
    EXPECT_FALSE(StringManager::Instance());
    StringManager& first = Spawn<StringManager>("First");
    EXPECT_EQ(StringManager::Instance().Get(), &first);

    first.Owner().Destroy();
    Step();
    StringManager& second = Spawn<StringManager>("Second");
    EXPECT_EQ(StringManager::Instance().Get(), &second);
}

} // namespace
