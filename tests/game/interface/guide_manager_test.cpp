#include "engine/graphics/camera.h"
#include "engine/scene/scene.h"
#include "game/areas/create_area.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/game_components.h"
#include "game/interface/guide_manager.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

/// The HUD and a guide of four steps: the door at (2, 0, 3), a table spot that costs money, a step that only
/// shows objects, and one without a pad.
constexpr std::string_view kScene = R"([
    {"name": "Interface", "template": "interface/hud"},
    {"name": "Door", "position": [2, 0, 3]},
    {"name": "Table", "position": [-4, 0, 1]},
    {"name": "Spot", "active": false, "components": {"CreateArea": {}}},
    {"name": "Shown", "active": false},
    {"name": "AlsoShown", "active": false},
    {"name": "Hidden"},
    {"name": "Arrow", "active": false, "components": {"GuideArrow": {"_model": "Model"}},
     "children": [{"name": "Model"}]},
    {"name": "Guide", "components": {
        "GuideData": {"_stageGuide": [{"guide": [
            {"transform": "/Door", "textID": "Create_Door", "modelOffsetPosition": [0, 1, 0]},
            {"transform": "/Table", "textID": "Create_Table", "checkArea": "/Spot"},
            {"createObject": [null, "/Shown", "/AlsoShown"], "disableObject": ["/Hidden"]},
            {"transform": "/Door", "textID": "Create_Counter"}
        ]}]},
        "GuideManager": {"_data": ".", "_guideArrow": "/Arrow"}}}
])";

class GuideManagerTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    /// The game manager stays asleep: the guide needs only its stage, wallet and events.
    void Load(std::string_view scene)
    {
        LoadScene(scene);
        Object& holder = Scene::Create("Game");
        holder.SetActive(false);
        game = &holder.Add<GameManager>();
        Singletons::gameManager = game;
        Singletons::guideManager = &At<GuideManager>("Guide");
        At<GuideManager>("Guide").Init();
        Step();
    }

    GuideManager& Guide() { return *Singletons::guideManager; }
    bool IsShown(std::string_view path) { return Scene::Find(path)->IsActive(); }
    bool CaptionShown() { return IsShown("Interface/Hud/Caption"); }
    bool ArrowShown() { return IsShown("Arrow"); }

    GameManager* game = nullptr;
};

} // namespace

TEST_F(GuideManagerTest, ShowsAStepAndHidesItWhenItsActionIsDone)
{
    Load(kScene);
    game->GuideActiveEvent.Raise();
    EXPECT_TRUE(CaptionShown());
    EXPECT_TRUE(ArrowShown());
    EXPECT_THAT(Scene::Find("Arrow")->Position(), IsNear(Vec3(2, 0, 3), 1e-3f));
    EXPECT_THAT(Scene::Find("Arrow/Model")->LocalPosition(), IsNear(Vec3(0, 6, 0)));

    game->GuideInActiveEvent.Raise();
    EXPECT_FALSE(CaptionShown());
    EXPECT_FALSE(ArrowShown());
    EXPECT_EQ(Guide().GuideIndex(), 1);
}

TEST_F(GuideManagerTest, AStepWaitsUntilThePlayerCanPayItsPad)
{
    Load(kScene);
    Guide().SetGuideIndex(1);
    At<CreateArea>("Spot").curCost = {{ItemType::Money, 50}};
    game->SetMoney(49);
    game->GuideActiveEvent.Raise();
    EXPECT_FALSE(CaptionShown());
    EXPECT_FALSE(ArrowShown());

    game->SetMoney(50);
    game->GuideActiveEvent.Raise();
    EXPECT_TRUE(CaptionShown());
    EXPECT_THAT(Scene::Find("Arrow")->Position(), IsNear(Vec3(-4, 0, 1), 1e-3f));
}

TEST_F(GuideManagerTest, AStepHeldBackByItsPriceShowsOnceMoneyFromElsewherePaysForIt)
{
    Load(kScene);
    Guide().SetGuideIndex(1);
    At<CreateArea>("Spot").curCost = {{ItemType::Money, 50}};
    game->SetMoney(20);
    game->GuideActiveEvent.Raise();
    Guide().ActiveIfHeldBack();
    ASSERT_FALSE(CaptionShown());

    // As a welcome-back claim does.
    game->SetMoney(50);
    Guide().ActiveIfHeldBack();
    EXPECT_TRUE(CaptionShown());
    EXPECT_TRUE(ArrowShown());

    // A step that has moved on is not brought back.
    game->GuideInActiveEvent.Raise();
    Guide().ActiveIfHeldBack();
    EXPECT_FALSE(CaptionShown());
    EXPECT_FALSE(IsShown("Shown"));
}

TEST_F(GuideManagerTest, AStepShowsAPadThatItsBuildStepHasNotWokenYet)
{
    // The spot lies hidden with no price at all until the build step before shows it.
    Load(kScene);
    Guide().SetGuideIndex(1);
    game->GuideActiveEvent.Raise();
    EXPECT_TRUE(CaptionShown());
    EXPECT_TRUE(ArrowShown());

    // Once shown, a pad that asks for no money is a fault in the data.
    Guide().SetGuideIndex(1);
    Scene::Find("Spot")->SetActive(true);
    At<CreateArea>("Spot").curCost = {};
    game->GuideActiveEvent.Raise();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("asks no money")));
}

TEST_F(GuideManagerTest, AStepWithoutAPlaceShowsItsObjectsOnly)
{
    Load(kScene);
    game->GuideActiveEvent.Raise();
    game->GuideInActiveEvent.Raise();
    Guide().SetGuideIndex(2);
    game->GuideActiveEvent.Raise();
    EXPECT_FALSE(ArrowShown());
    EXPECT_FALSE(CaptionShown());
    EXPECT_TRUE(IsShown("Shown"));
    EXPECT_TRUE(IsShown("AlsoShown"));
    EXPECT_FALSE(IsShown("Hidden"));
}

TEST_F(GuideManagerTest, PastTheLastStepNothingShowsAndTheIndexStays)
{
    Load(kScene);
    Guide().SetGuideIndex(4);
    game->GuideActiveEvent.Raise();
    EXPECT_FALSE(CaptionShown());
    EXPECT_EQ(Guide().GuideIndex(), 4);
}

TEST_F(GuideManagerTest, ABrokenPieceOfAStepIsLoggedAndTheStepKept)
{
    // An interface without a caption: showing it fails, the rest of the step still shows.
    std::string scene(kScene);
    scene.replace(scene.find(R"({"name": "Interface", "template": "interface/hud"},)"),
                  std::string_view(R"({"name": "Interface", "template": "interface/hud"},)").size(),
                  R"({"name": "Interface", "components": {"UIManager": {}}},)");
    Load(scene);
    Guide().SetGuideIndex(3);
    game->GuideActiveEvent.Raise();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("[GuideManager.Active] step 3")));
    EXPECT_TRUE(ArrowShown());
    EXPECT_EQ(Guide().GuideIndex(), 3);
}

TEST_F(GuideManagerTest, APickUpStepIsDoneByCoffeeAlreadyCarriedOrPickedUpBeforeItShowed)
{
    // Steps 7 and 8 of the first cafe: pick up coffee at the door's place, put it down at the table's.
    std::string steps;
    for (int i = 0; i < 7; ++i)
        steps += R"({"transform": "/Table", "textID": "Create_Table"},)";
    std::string scene(kScene);
    const std::string_view from =
        R"({"transform": "/Door", "textID": "Create_Door", "modelOffsetPosition": [0, 1, 0]},)";
    scene.replace(scene.find(from), from.size(),
                  steps + R"({"transform": "/Door", "textID": "PickUp_Coffee"},)" +
                      R"({"transform": "/Table", "textID": "Put_It_Counter"},)");
    Load(scene);

    // Carried as the step comes up: it passes at once to the next.
    Guide().SetGuideIndex(7);
    game->ItemCount().GetOrAdd(ItemType::Coffee) = 4;
    game->GuideActiveEvent.Raise();
    EXPECT_EQ(Guide().GuideIndex(), 8);
    EXPECT_TRUE(CaptionShown());
    EXPECT_THAT(Scene::Find("Arrow")->Position(), IsNear(Vec3(-4, 0, 1), 1e-3f));

    // Landing after it showed: the step passes as the cup lands.
    Guide().SetGuideIndex(7);
    game->ItemCount().Clear();
    game->GuideActiveEvent.Raise();
    ASSERT_EQ(Guide().GuideIndex(), 7);
    game->ItemChange.Raise();
    EXPECT_EQ(Guide().GuideIndex(), 7) << "nothing carried yet";
    game->ItemCount().GetOrAdd(ItemType::Coffee) = 1;
    game->ItemChange.Raise();
    EXPECT_EQ(Guide().GuideIndex(), 8);
    EXPECT_THAT(Scene::Find("Arrow")->Position(), IsNear(Vec3(-4, 0, 1), 1e-3f));

    // Any other step keeps waiting for its own action.
    game->ItemChange.Raise();
    EXPECT_EQ(Guide().GuideIndex(), 8);
}

TEST_F(GuideManagerTest, AnArrowAtTheFootOfTheScreenUnderTheCaptionIsNotInView)
{
    // Ten metres ahead the view reaches 2.68 m below the middle; the caption covers the lowest tenth of the screen.
    Load(kScene);
    Object& eye = Scene::Create("Eye");
    eye.SetPosition({0, 0, -10});
    const Camera& camera = eye.Add<Camera>();
    const auto seen = [&](Vec3 at) {
        Object& target = Scene::Create("Target");
        target.SetPosition(at);
        return GuideManager::IsTargetVisible(camera, target);
    };
    EXPECT_TRUE(seen({0, 0, 0}));
    EXPECT_TRUE(seen({0, -2, 0}));
    EXPECT_FALSE(seen({0, -2.5f, 0})) << "under the caption";
    EXPECT_TRUE(seen({0, 2.5f, 0})) << "at the top";
    EXPECT_FALSE(seen({0, -4, 0}));
    EXPECT_FALSE(seen({0, 0, -20}));
}
