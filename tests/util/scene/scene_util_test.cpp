/*
 * Checks the scene change that also clears away objects kept across ordinary loads, sparing the
 * object that holds the App component. The fixture writes two small scenes and an index, starts
 * the world and waits for the app. The tests then load by name and by index, and look at the world
 * once right after the call and again after the next step, when the load has taken place.
 */
#include "engine/assets/scene_reader.h"
#include "engine/scene/scene.h"
#include "framework/core/app.h"
#include "framework/framework_components.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"
#include "util/scene/scene_util.h"

namespace Quillet::Util
{
namespace
{

/// Stays across loads, as the game's managers do.
struct Keeper : Engine::Component
{
    void Awake() override { Owner().MakePersistent(); }
};

class SceneUtilTest : public WorldTest
{
protected:
    void Configure(Engine::WorldSetup& setup) override
    {
        // The scene texts below name App and Keeper, so both component types have to be
        // registered.
        AddFrameworkComponents(setup.componentTypes);
        setup.componentTypes.Add<Keeper>();
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        // The order in this list gives the build indices: "loading" is 0 and "game" is 1, so 2 and
        // -1 are out of range.
        assets.Write("scenes/index.json", R"(["loading", "game"])");
        assets.Write("scenes/loading.json", R"([{"name": "Start", "components": {"App": {}}},
            {"name": "Pools", "components": {"Keeper": {}}}, {"name": "Logo", "children": [{"name": "Art"}]}])");
        assets.Write("scenes/game.json", R"([{"name": "Cafe"}])");
        world->Start();
        // Gives the app ten frames to initialize; the assertion stops a test whose starting point
        // is missing.
        Step(10);
        ASSERT_TRUE(Core::App::IsInitialized());
    }

    // A member is constructed before SetUp runs, so the fakes exist by the time the app starts.
    FakeServices services;
};

TEST_F(SceneUtilTest, OnlyTheStartUpObjectOutlivesTheLoad)
{
    // These references turn false once their object is destroyed, which shows its end more
    // directly than a search by name.
    const Engine::Ref<Engine::Object> start = Engine::Scene::Find("Start");
    const Engine::Ref<Engine::Object> pools = Engine::Scene::Find("Pools");
    SceneUtil::LoadSceneCompletely("game");
    EXPECT_FALSE(pools->IsActive()) << "everything is deactivated at once";
    EXPECT_TRUE(start->IsActive());
    Step();

    EXPECT_FALSE(pools) << "kept across loads until now";
    EXPECT_FALSE(Engine::Scene::Find("Logo"));
    EXPECT_TRUE(Engine::Scene::Find("Cafe"));
    ASSERT_TRUE(start);
    EXPECT_TRUE(start->IsActive());
    EXPECT_TRUE(start->IsPersistent());

    SceneUtil::LoadSceneCompletely(0);
    Step();
    EXPECT_TRUE(Engine::Scene::Find("Logo"));
    EXPECT_TRUE(start);
}

TEST_F(SceneUtilTest, AnUnknownSceneChangesNothing)
{
    SceneUtil::LoadSceneCompletely("menu");
    SceneUtil::LoadSceneCompletely(2);
    SceneUtil::LoadSceneCompletely(-1);
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("name: menu"), testing::HasSubstr("index: 2"),
                                                   testing::HasSubstr("index: -1")));
    // A load takes effect in a step, so this one would reveal a load that had been queued in spite
    // of the error.
    Step();
    EXPECT_TRUE(Engine::Scene::Find("Pools")->IsActive());
    EXPECT_TRUE(Engine::Scene::Find("Logo"));
}

} // namespace
} // namespace Quillet::Util
