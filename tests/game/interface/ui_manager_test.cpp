#include "engine/canvas/canvas_group.h"
#include "engine/core/time.h"
#include "game/game_components.h"
#include "game/interface/ui_manager.h"
#include "tests/game/support/game_test.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class UIManagerTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }
};

} // namespace

TEST_F(UIManagerTest, APopupCountsFromItsOpeningUntilItHasShrunkAway)
{
    LoadScene(R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [
        {"name": "Interface", "components": {"UIManager": {}}},
        {"name": "Popup", "active": false, "components": {"CanvasRect": {"size": 300}, "CanvasGroup": {}}}]}])");
    UIManager& ui = At<UIManager>("Ui/Interface");
    CanvasGroup& popup = At<CanvasGroup>("Ui/Popup");

    // Popups scale on real time, so they open while the game stands still.
    Time::SetScale(0);
    ui.OpenPopup(popup, popup.Owner());
    EXPECT_EQ(ui.OpenPopupCount(), 1);
    EXPECT_TRUE(popup.Owner().IsActive());
    RunFor(0.3f);
    EXPECT_THAT(popup.Owner().LocalScale(), IsNear(kOne));

    ui.ClosePopup(popup, popup.Owner());
    RunFor(0.1f);
    EXPECT_EQ(ui.OpenPopupCount(), 1);
    EXPECT_TRUE(popup.Owner().IsActive());
    RunFor(0.2f);
    EXPECT_EQ(ui.OpenPopupCount(), 0);
    EXPECT_FALSE(popup.Owner().IsActive());
}

namespace
{

class RewardedOfferTest : public GameTest
{
protected:
    void LoadWithGuard(bool noRewardAds)
    {
        LoadCafe({.managers = R"({"name": "Ui", "components": {"Canvas": {}}, "children": [
                                     {"name": "Interface", "components": {"UIManager": {"adScreenGuard": "../Guard"}}},
                                     {"name": "Guard", "active": false, "components": {"CanvasRect": {}}}]})",
                  .gameFields = noRewardAds ? R"("NoRewardADS": true)" : ""});
    }

    UIManager& Ui() { return At<UIManager>("Ui/Interface"); }
    Object& Guard() { return *Scene::Find("Ui/Guard"); }
};

} // namespace

TEST_F(RewardedOfferTest, NoRewardComesWithoutAnAdThatEarnedItAndTheGuardGoesAgain)
{
    LoadWithGuard(false);
    int rewards = 0;
    Ui().OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement::money_floor, [&rewards] { ++rewards; });
    // This build has no ad to show, so the answer is no.
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(Guard().IsActive());
}

TEST_F(RewardedOfferTest, WithAdsSwitchedOffTheRewardComesAtOnceAndTheGuardStaysAway)
{
    LoadWithGuard(true);
    Guard().SetActive(false);
    int rewards = 0;
    Ui().OfferRewardedAd(Quillet::Common::AdsHelper::EPlacement::offline_reward, [&rewards] { ++rewards; });
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Guard().IsActive());
}
