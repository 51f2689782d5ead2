/*
 * Checks which attribution tokens the sender's ad and stage events send, given a settings asset
 * that ties tokens to first opens, ad counts and stages. A test writes the asset first and then
 * sends events as the game would; the tokens gather in the fake service in the order of sending.
 * The settings are held in one shared instance, so an asset changed in mid-test is only seen after
 * a reset.
 */
#include "engine/device/prefs.h"
#include "framework/analytics/adjust_event_settings.h"
#include "framework/analytics/adjust_events.h"
#include "framework/analytics/analytics_sender.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

#include <ranges>

using namespace Quillet::Core::AnalyticsV2;
using Sender = AnalyticsSender;

namespace
{

class AttributionTest : public WorldTest
{
protected:
    // Both arguments are placed between the brackets of a JSON array as they are, so several
    // entries need their own commas and an empty text makes an empty list.
    void WriteTokens(std::string_view firstOpen, std::string_view milestones) const
    {
        assets.Write("settings/Quillet/AdjustEventSettings.json",
                     fmt::format(R"({{"_firstOpenEventInfos": [{}], "_specificValueEventInfos": [{}]}})", firstOpen,
                                 milestones));
    }

    FakeServices services;
};

TEST_F(AttributionTest, AdMilestonesFireWhenTheirCountIsReachedAndTheLaterOfTwoEntriesHolds)
{
    WriteTokens(
        R"({"FirstOpenStyleEnum": "App", "EventToken": ""})",
        R"({"ValueStyleEnum": "AdImpression_All", "ActionStyleEnum": "Allways", "Value": 3, "EventToken": "old"},
                   {"ValueStyleEnum": "AdImpression_All", "ActionStyleEnum": "Allways", "Value": 3, "EventToken": "all3"},
                   {"ValueStyleEnum": "AdImpression_RewardedVideo", "ActionStyleEnum": "Allways", "Value": 1,
                    "EventToken": "rv1"},
                   {"ValueStyleEnum": "Level", "ActionStyleEnum": "Unknown", "Value": 1, "EventToken": "never"})");
    Sender::AdsRewardedVideoEvent().Show("upgrade");
    EXPECT_THAT(services.attribution.tokens, testing::ElementsAre("rv1"));
    Sender::AdsInterstitialEvent().Show("paused");
    Sender::AdsRewardedVideoEvent().Show("upgrade");
    // The fourth ad in all. The shows run rewarded (rv1), interstitial, rewarded (the third,
    // all3), interstitial. A count sends its token only when it is hit exactly, so neither the
    // second rewarded ad nor this one adds anything, in spite of "Allways".
    Sender::AdsInterstitialEvent().Show("paused");
    EXPECT_THAT(services.attribution.tokens, testing::ElementsAre("rv1", "all3"));

    std::string token = "left over";
    // An entry whose action is Unknown is never found, even when asked for by that very action.
    // The failed lookup also empties the text passed in, so no stale token is left to send.
    EXPECT_FALSE(AdjustEventSettings::Instance().TryGetSpecificEventToken(
        AdjustEventSettings::ESpecificValueStyle::Level, AdjustEventSettings::ESpecificActionStyle::Unknown, 1, token));
    EXPECT_EQ(token, "");
    EXPECT_TRUE(
        AdjustEventSettings::Instance().TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App, token));
    EXPECT_EQ(token, "") << "an empty first-open token sends nothing";
}

TEST_F(AttributionTest, TheFirstOpenGoesOnceATokenAndTypedStagesOnlyWithTheSettingsTypes)
{
    WriteTokens(R"({"FirstOpenStyleEnum": "App", "EventToken": "open1"})",
                R"({"ValueStyleEnum": "Level", "ActionStyleEnum": "Start", "Value": 2, "EventToken": "s2"},
                   {"ValueStyleEnum": "Level", "ActionStyleEnum": "End", "Value": 2, "EventToken": "e2"})");
    Sender::Init();
    EXPECT_THAT(services.attribution.tokens, testing::ElementsAre("open1"));
    // The token itself is the key of the saved mark that keeps it from being sent again.
    EXPECT_EQ(Engine::Prefs::GetInt("open1"), 1);

    auto& stage = Sender::StageEvent();
    // Of the three typed starts only "world" 1 with "stage" 2 uses the types of the settings and
    // sends s2; "bonus" and "area" are passed over. The two ends after them send e2 once between
    // them.
    stage.StartStage("bonus", 2);
    stage.StartStage("world", 1, "stage", 2);
    stage.StartStage("area", 1, "stage", 2);
    stage.FailStage(2);
    stage.CompleteStage(9, 2, "boss", 10);
    EXPECT_THAT(services.attribution.tokens, testing::ElementsAre("open1", "s2", "e2"));
}

TEST_F(AttributionTest, AStartedInstallSendsNoSecondFirstOpenAndAMissingAssetIsLoggedOnce)
{
    // The mark that an earlier run would have left after sending open1.
    Engine::Prefs::SetInt("open1", 1);
    WriteTokens(R"({"FirstOpenStyleEnum": "App", "EventToken": "open1"})", "");
    Sender::Init();
    EXPECT_TRUE(services.attribution.tokens.empty());

    // Well-formed JSON, but a list where an object is expected.
    assets.Write("settings/Quillet/AdjustEventSettings.json", "[1, 2]");
    Restart();
    // Without this the settings read in the first half would still be in use.
    AdjustEventSettings::Reset();
    std::string token;
    EXPECT_FALSE(
        AdjustEventSettings::Instance().TryGetFirstOpenEventToken(AdjustEventSettings::EFirstOpenStyle::App, token));
    Sender::AdsRewardedVideoEvent().Show("upgrade");
    // Both the lookup and the ad event need the settings, yet the failed load is logged just once.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(AttributionTest, TheImpressionTokensByNameAreKeyedByTheirCount)
{
    assets.Write("settings/Quillet/AdjustEvents.json",
                 R"({"first_open": "open", "ad_impression_1": "one", "ad_impression_100": "hundred"})");
    const std::map<int, std::string>& tokens = Util::ImpressionTokenSet();
    const auto keys = tokens | std::views::keys;
    // The counts are a fixed set, not those found in the asset, which names only 1 and 100. The
    // rest are there with an empty token, as 3 shows.
    EXPECT_THAT(std::vector<int>(keys.begin(), keys.end()),
                testing::ElementsAre(1, 3, 5, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100));
    EXPECT_EQ(tokens.at(1), "one");
    EXPECT_EQ(tokens.at(3), "");
    EXPECT_EQ(tokens.at(100), "hundred");
    EXPECT_EQ(Quillet::Core::AdjustEvents::singleton().first_open, "open");
}

} // namespace
