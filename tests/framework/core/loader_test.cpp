/*
 * Plays the loading screen in game time and checks when the logo, the gauge and the game scene
 * come and go. The fixture writes a game scene of one object, so finding "Cafe" tells that the
 * game has opened. Fakes, settings and saved values are put in place before the world starts; the
 * tests then run frames and read the scene between them. The time limits rest on about two seconds
 * of logo and then a budget of about five, which shrinks to about one when the ads are ready.
 */
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/pointer_system.h"
#include "engine/device/prefs.h"
#include "engine/sprites/sprite.h"
#include "framework/core/app.h"
#include "framework/core/loader.h"
#include "framework/framework_components.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

using namespace Engine;
using Quillet::Core::App;
using Quillet::Core::Loader;

namespace
{

constexpr float kFullWidth = 468;

class LoaderTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddFrameworkComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        assets.Write("scenes/game.json", R"([{"name": "Cafe"}])");
        assets.Write("scenes/blank.json", R"([{"name": "Loading", "template": "loading/screen"}])");
    }

    void TearDown() override
    {
        // Taken before the base class tears the world down. Just the one exact message is let
        // through, so any other error logged during a test fails it here.
        std::vector<std::string> errors = TakeErrors();
        std::erase(errors, "Quillet.Statics.Parser is null");
        EXPECT_THAT(errors, testing::IsEmpty());
        WorldTest::TearDown();
    }

    /// The game's own loading scene, or one without the start-up object.
    void Open(std::string_view loadingScene = "loading")
    {
        // The scene list has to be written before the restart and the start, so that the world
        // comes up with the chosen loading scene in first place.
        assets.Write("scenes/index.json", fmt::format(R"(["{}", "game"])", loadingScene));
        Restart();
        world->Start();
    }

    static float GaugeWidth() { return At<CanvasRect>("Loading/Bar/Track/Fill").Size().x; }
    // A path that is not found counts as inactive, so this holds no null pointer and is also false
    // for an object that has gone.
    static bool IsActive(std::string_view path) { return Scene::Find(path) && Scene::Find(path)->IsActiveInScene(); }

    FakeServices services;
};

TEST_F(LoaderTest, TheLogoShowsAndFadesThenTheGaugeFillsAndTheGameOpens)
{
    Open();
    Step();
    const CanvasGroup& logo = At<CanvasGroup>("Loading/QuilletOnly");
    EXPECT_FALSE(IsActive("Loading/WithPartner"));
    EXPECT_FALSE(IsActive("Loading/Bar"));
    RunFor(1);
    EXPECT_EQ(logo.Alpha(), 1);
    RunFor(0.5f);
    EXPECT_NEAR(logo.Alpha(), 0.5f, 0.05f);

    // The framework has long been up when the fade ends, so the game opens with the whole budget left.
    RunFor(0.55f);
    EXPECT_EQ(logo.Alpha(), 0);
    EXPECT_TRUE(IsActive("Loading/Bar"));
    EXPECT_TRUE(IsActive("Loading/Bar/Message"));
    EXPECT_TRUE(Scene::Find("Cafe"));
    EXPECT_TRUE(Scene::Find("App")) << "the start-up object is kept";
    EXPECT_TRUE(App::IsInitialized());

    // The ads are there, so what is left of the budget runs out five times as fast.
    RunFor(0.5f);
    // The loading screen outlives the opening of the game: "Cafe" is there already, yet the loader
    // is done only when the gauge has run out, about one second after the fade.
    EXPECT_FALSE(Loader::IsDone());
    EXPECT_GT(GaugeWidth(), 15);
    EXPECT_LT(GaugeWidth(), kFullWidth);
    RunFor(0.55f);
    EXPECT_TRUE(Loader::IsDone());
    EXPECT_FALSE(Scene::Find("Loading"));
    EXPECT_TRUE(PointerSystem::IsEnabled()) << "the game's interface takes the finger";
}

TEST_F(LoaderTest, WithoutAdsTheWaitsTakeTheWholeBudget)
{
    services.ads.isReady = false;
    services.appOpenAds.isAvailable = false;
    Open();
    // Two seconds of logo and five of budget make about seven: at 6.5 the loader still waits, at
    // 7.1 it is done.
    RunFor(6.5f);
    EXPECT_FALSE(Loader::IsDone());
    EXPECT_TRUE(Scene::Find("Cafe"));
    RunFor(0.6f);
    EXPECT_TRUE(Loader::IsDone());
}

TEST_F(LoaderTest, WithoutTheFrameworkTheGaugeFillsAndTheGameNeverOpens)
{
    Open("blank");
    Step();
    EXPECT_EQ(GaugeWidth(), kFullWidth) << "measured before the gauge is first changed";
    RunFor(2.1f);
    EXPECT_LT(GaugeWidth(), 30) << "the budget does not run while the logo shows";
    RunFor(2.5f);
    // About 2.6 of the five budget seconds have gone, so near 0.52 of the way from 15 to 468, or
    // 250. The check allows 241.5 give or take 25.
    EXPECT_NEAR(GaugeWidth(), 15 + (kFullWidth - 15) * 0.5f, 25);
    RunFor(10);
    EXPECT_EQ(GaugeWidth(), kFullWidth);
    EXPECT_FALSE(Scene::Find("Cafe"));
    EXPECT_FALSE(Loader::IsDone());
}

TEST_F(LoaderTest, APartnerLogoStandsBesideTheMakers)
{
    // With an interstitial unit, so that the ads are there and the budget runs out fast.
    assets.Write("settings/Quillet/BuildSetting.json",
                 R"({"_partnerLogo": "cup", "_interstitial_aos": "i", "_interstitial_ios": "i"})");
    Open();
    Step();
    EXPECT_FALSE(IsActive("Loading/QuilletOnly"));
    EXPECT_TRUE(IsActive("Loading/WithPartner"));
    const CanvasImage& partner = At<CanvasImage>("Loading/WithPartner/Partner/Main");
    EXPECT_EQ(partner.Sprite(), Resources::Find<Sprite>("cup"));
    EXPECT_EQ(At<CanvasRect>("Loading/WithPartner/Partner/Main").Size(), partner.Sprite()->NativeSize());
    // Enough for two seconds of logo and one of fast budget, but not for the seven that the full
    // budget would take.
    RunFor(3.5f);
    EXPECT_TRUE(Loader::IsDone());
}

TEST_F(LoaderTest, TheAwningIsThatOfTheCafeTheGameWasLeftIn)
{
    assets.Write("scenes/index.json", R"(["loading", "game"])");
    Restart();
    // Open is not used here, because the saved stage has to go in between the restart and the
    // start, before the first frame picks the colour and the awning.
    Prefs::SetInt("StageIndex", 3);
    world->Start();
    Step();
    EXPECT_EQ(At<CanvasImage>("Loading/Head").Color(), Color::FromHex("#3D7FEA"));
    EXPECT_EQ(At<CanvasImage>("Loading/Awning").Sprite(), Resources::Find<Sprite>("shapes/awning_blue_cup"));
}

} // namespace
