/*
 * Tests UIManager on small hand-written scenes: popups that grow and shrink, rewarded ads with
 * their guard, and boost wording that follows the language. A popup counts as open from OpenPopup
 * until its shrinking has ended, and only then is its object switched off. OfferRewardedAd runs
 * the callback only for an earned reward or with ads switched off. Wording is bound when the
 * interface wakes, so the texts must be parsed before that.
 */
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/label.h"
#include "engine/core/time.h"
#include "framework/localize/font_manager.h"
#include "framework/statics/data_base.h"
#include "framework/statics/locale.h"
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
    // UIManager must be registered before a scene can name it as a component.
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
    // Closing is not instant: 0.1 seconds in, the popup still shrinks and counts, and by 0.3 it is
    // off.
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
    // The guard path is relative to the Interface object, hence ../Guard for its sibling. An empty
    // gameFields leaves NoRewardADS at its default.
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
    // Checked without a step in between, as the reward is paid inside the call.
    EXPECT_EQ(rewards, 1);
    EXPECT_FALSE(Guard().IsActive());
}

TEST_F(UIManagerTest, TheBoostWordingIsBoundSoThatItFollowsTheLanguage)
{
    // The scene is written to the asset files and loaded by Restart, which leaves room to parse
    // the texts before Start wakes the interface.
    assets.Write("scenes/index.json", R"(["test"])");
    assets.Write("scenes/test.json", R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [
        {"name": "Interface", "components": {"UIManager": {"playerMoveSpeedBoostTextTemp": "../Speed",
                                                           "playerMoveSpeedBoostTimeTextTemp": "../Timer",
                                                           "workerMoveSpeedBoostTimeText": "../WorkerTimer"}}},
        {"name": "Speed", "components": {"CanvasRect": {}, "Label": {}}},
        {"name": "Timer", "components": {"CanvasRect": {}, "Label": {}}},
        {"name": "WorkerTimer", "components": {"CanvasRect": {}, "Label": {}}}]}])");
    Restart();
    // The run's texts are there before the interface wakes, as the start-up reads them before the game scene.
    Quillet::Statics::DataBase::Parse<Quillet::Statics::Locale>(R"([{"key": "text"},
        {"key": "Boost_Speed", "en": "Speed +", "ja": "スピード +"},
        {"key": "Boost_Timer", "en": "min", "ja": "分"}])");
    world->Start();
    EXPECT_EQ(At<Label>("Ui/Speed").Text(), "Speed +");
    EXPECT_EQ(At<Label>("Ui/Timer").Text(), "min");

    Quillet::Localize::FontManager::Instance().ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_EQ(At<Label>("Ui/Speed").Text(), "スピード +");
    EXPECT_EQ(At<Label>("Ui/Timer").Text(), "分");
    // The worker timer shares the key Boost_Timer with the player's, so both change together, and
    // no step is needed after the change.
    EXPECT_EQ(At<Label>("Ui/WorkerTimer").Text(), "分");
}
