// A rewarded ad asked for on an upgrade panel, through the game's interface, the ad service and the house network.
#include "engine/assets/resources.h"
#include "engine/canvas/canvas_image.h"
#include "engine/canvas/controls/button.h"
#include "engine/canvas/label.h"
#include "engine/device/prefs.h"
#include "engine/scene/scene.h"
#include "engine/sound/sound_listener.h"
#include "engine/sprites/sprite.h"
#include "engine/text/font_material.h"
#include "framework/ads/ad_manager.h"
#include "framework/framework_components.h"
#include "framework/sdk/services.h"
#include "game/core/game_manager.h"
#include "game/game_components.h"
#include "game/interface/ui_manager.h"
#include "platform/services/house_ad_network.h"
#include "tests/support/world_test.h"

#include <array>
#include <string>

using namespace Engine;

namespace
{

enum class Viewer
{
    WatchesToTheEnd,
    ClosesEarly,
    GetsNoAd,
};

class RewardedAdTest : public WorldTest, public testing::WithParamInterface<Viewer>
{
protected:
    void Configure(WorldSetup& setup) override
    {
        AddGameComponents(setup.componentTypes);
        Quillet::AddFrameworkComponents(setup.componentTypes);
    }

    void SetUp() override
    {
        WorldTest::SetUp();
        network.SetBehaviour({.stallsLoads = GetParam() == Viewer::GetsNoAd});
        Quillet::Sdk::Services::Install({.ads = &network});
        LoadScene(Resources::ReadFile("scenes/game.json"));
        TakeErrors();
        Quillet::Ads::AdManager::Init();
        // The network starts, and loads its first rewarded ad.
        RunFor(1);
    }

    void TearDown() override
    {
        WorldTest::TearDown();
        Quillet::Sdk::Services::Install({});
    }

    static UIManager& Ui() { return *Scene::Find<UIManager>(); }

    /// The card's close button, which shows once its countdown has run.
    static Ref<Button> CloseButton()
    {
        Ref<Button> found;
        Scene::ForEachObject(Include::ActiveOnly, [&found](Object& object) {
            if (object.Name() == "AdClose" && !found)
                found = object.Get<Button>();
        });
        return found;
    }

    Platform::HouseAdNetwork network;
};

TEST_P(RewardedAdTest, OnlyAnAdWatchedToTheEndRaisesTheLevelAndTheGuardAndSoundComeBackEitherWay)
{
    GameManager& game = *GameManager::Instance();
    const int level = game.PlayerMoveSpeedLevel();
    Ui().PlayerUpgradeUIOpen();
    Step();
    const Ref<Object> ad = Scene::Find<UIManager>()->playerSpeedUpgrade.slot->Find("Ad");
    ASSERT_TRUE(ad);
    ad->Get<Button>()->Clicked.Raise();
    Step();

    EXPECT_TRUE(Ui().adScreenGuard->IsActive()) << "the cafe is covered while the ad runs";
    EXPECT_TRUE(SoundListener::IsPaused());
    EXPECT_EQ(network.IsCardShown(), GetParam() != Viewer::GetsNoAd);

    // An upgrade pad's ad hold can fill while this ad shows: its request is answered no at once, and this one keeps
    // its reward and its cover.
    int heldRewards = 0;
    int heldAnswers = 0;
    Ui().OfferRewardedAd(
        Quillet::Common::AdsHelper::EPlacement::best_upgrade, [&heldRewards] { ++heldRewards; },
        [&heldAnswers] { ++heldAnswers; });
    EXPECT_EQ(heldAnswers, 1);
    EXPECT_TRUE(Ui().adScreenGuard->IsActive());

    switch (GetParam())
    {
    case Viewer::WatchesToTheEnd:
        RunFor(5.2f);
        ASSERT_TRUE(CloseButton());
        CloseButton()->Clicked.Raise();
        break;
    case Viewer::ClosesEarly:
        RunFor(2);
        ASSERT_TRUE(CloseButton());
        CloseButton()->Clicked.Raise();
        break;
    case Viewer::GetsNoAd:
        // The service waits five seconds of game time for one.
        RunFor(4.5f);
        EXPECT_TRUE(Ui().adScreenGuard->IsActive());
        break;
    }
    RunFor(1);

    EXPECT_FALSE(network.IsCardShown());
    EXPECT_EQ(game.PlayerMoveSpeedLevel(), level + (GetParam() == Viewer::WatchesToTheEnd ? 1 : 0));
    EXPECT_FALSE(Ui().adScreenGuard->IsActive());
    EXPECT_FALSE(SoundListener::IsPaused());
    // Nothing is granted late either.
    RunFor(6);
    EXPECT_EQ(game.PlayerMoveSpeedLevel(), level + (GetParam() == Viewer::WatchesToTheEnd ? 1 : 0));
    EXPECT_EQ(heldRewards, 0);
    EXPECT_EQ(heldAnswers, 1);
}

TEST_P(RewardedAdTest, TheCardWearsTheColoursOfTheCafeBeingPlayed)
{
    if (GetParam() == Viewer::GetsNoAd)
        GTEST_SKIP() << "no card shows";
    // Left in MaCafe, the store names it; the card's fascia, head, awnings and title take its palette, not the first
    // cafe's teal.
    Prefs::SetInt("StageIndex", 2);
    Ui().PlayerUpgradeUIOpen();
    Step();
    Scene::Find<UIManager>()->playerSpeedUpgrade.slot->Find("Ad")->Get<Button>()->Clicked.Raise();
    Step();
    ASSERT_TRUE(network.IsCardShown());
    const auto part = [](std::string_view name) {
        Ref<Object> found;
        Scene::ForEachObject(Include::ActiveOnly, [&](Object& object) {
            if (!found && object.Name() == name && object.Path().starts_with("HouseAd"))
                found = object;
        });
        return found;
    };
    for (const char* name : {"Fascia", "Head"})
    {
        ASSERT_TRUE(part(name)) << name;
        EXPECT_EQ(part(name)->Get<CanvasImage>()->Color(), Color::FromHex("#F2638A")) << name;
    }
    EXPECT_EQ(part("Awning")->Get<CanvasImage>()->Sprite(), Resources::Find<Sprite>("shapes/awning_ma_cafe"));
    EXPECT_EQ(part("Title")->Get<Label>()->Material(), Resources::Find<FontMaterial>("outline_berry"));
    RunFor(5.2f);
    CloseButton()->Clicked.Raise();
    RunFor(1);
}

std::string ViewerName(const testing::TestParamInfo<Viewer>& param)
{
    constexpr std::array kNames{"WatchesToTheEnd", "ClosesEarly", "GetsNoAd"};
    return kNames[static_cast<size_t>(param.param)];
}

INSTANTIATE_TEST_SUITE_P(Viewers, RewardedAdTest,
                         testing::Values(Viewer::WatchesToTheEnd, Viewer::ClosesEarly, Viewer::GetsNoAd), ViewerName);

} // namespace
