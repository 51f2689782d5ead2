/*
 * Sends events through the static analytics sender and reads back what each fake service received.
 * The sender starts itself when it is first used, so a settings asset or a saved version has to be
 * written before that. One fake keeps its calls as lines of text, start-up calls included, and the
 * other keeps named events with typed parameters, both in the order of sending. Tests therefore
 * start the sender or clear the lists before they compare a whole list.
 */
#include "engine/device/device.h"
#include "engine/device/prefs.h"
#include "framework/analytics/analytics_helper.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/firebase_handlers.h"
#include "framework/analytics/game_analytics_handlers.h"
#include "framework/core/user.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

using namespace Quillet::Core::AnalyticsV2;
using Quillet::Common::AnalyticsHelper;
using Quillet::Sdk::AppAnalytics;
using Sender = AnalyticsSender;

namespace
{

class AnalyticsTest : public WorldTest
{
protected:
    /// The names of the parameters of the app analytics event at `index`, with their values as text.
    std::vector<std::string> ParametersOf(size_t index) const
    {
        // at() throws for an event that was never sent, so the test fails there instead of reading
        // past the end.
        const AppAnalytics::Parameters& parameters = services.appAnalytics.events.at(index).parameters;
        std::vector<std::string> texts;
        texts.reserve(parameters.size());
        // Each kind of value goes through the same formatting, so the number 3 and the text "3"
        // read alike here.
        for (const AppAnalytics::Parameter& parameter : parameters)
            std::visit([&](const auto& value) { texts.push_back(fmt::format("{}={}", parameter.name, value)); },
                       parameter.value);
        return texts;
    }

    std::vector<std::string> EventNames() const
    {
        std::vector<std::string> names;
        names.reserve(services.appAnalytics.events.size());
        for (const auto& event : services.appAnalytics.events)
            names.push_back(event.name);
        return names;
    }

    // The doubled braces are literal ones to the formatter, and a bool prints as true or false,
    // which is valid JSON. Stage 5 is the last that the funnel reports. Call it before the sender
    // is first used.
    void WriteStageFunnel(bool isOn) const
    {
        assets.Write("settings/Quillet/AnalyticsV2Settings.json",
                     fmt::format(R"({{"_useStageAutoFunnel": {}, "_autoFunnelLastStage": 5}})", isOn));
    }

    FakeServices services;
};

// False both for an index past the end and for a handler of another type, so a list that is too
// short fails the expectation and is not read out of range.
template <class Handler, class List>
bool IsAt(const List& handlers, size_t index)
{
    return index < handlers.size() && dynamic_cast<const Handler*>(handlers[index].get());
}

TEST_F(AnalyticsTest, StartsOnceOnFirstUseWithEachDelegatorsHandlersInTheirOrder)
{
    using namespace Handlers;
    EXPECT_FALSE(Sender::IsInited());
    // Merely asking for a delegator starts the sender; no event is sent.
    Sender::FunnelEvent();
    EXPECT_TRUE(Sender::IsInited());
    // NEW, because no version was saved before this start.
    EXPECT_THAT(services.gameAnalytics.calls,
                testing::ElementsAre("build from version", "initialize", "subscribe", "dimension NEW"));

    const auto& rewarded = *Sender::AdsRewardedVideoEvent().Handlers();
    EXPECT_TRUE(IsAt<RewardedEventHandler_Firebase>(rewarded, 0)) << "the app analytics handler goes first";
    EXPECT_TRUE(IsAt<RewardedEventHandler_GameAnalytics>(rewarded, 1));
    EXPECT_EQ(rewarded.size(), 3u);
    const auto& interstitial = *Sender::AdsInterstitialEvent().Handlers();
    EXPECT_TRUE(IsAt<InterstitialEventHandler_GameAnalytics>(interstitial, 0));
    EXPECT_TRUE(IsAt<InterstitialEventHandler_Firebase>(interstitial, 1));
    const auto& stage = *Sender::StageEvent().Handlers();
    ASSERT_EQ(stage.size(), 4u);
    EXPECT_TRUE(IsAt<StageEventHandler_Funnel>(stage, 3));

    // A second start changes nothing; a released delegator starts afresh with one handler per back-end.
    Sender::Init();
    // Still the four calls of the first start.
    EXPECT_EQ(services.gameAnalytics.calls.size(), 4u);
    Sender::StageEvent().Release();
    // A released delegator has no handlers, and an event sent to it has to pass without effect and
    // without bringing them back.
    Sender::StageEvent().StartStage(1);
    EXPECT_EQ(Sender::StageEvent().Handlers(), nullptr);
    Sender::StageEvent().Init();
    // The second Init must not add to the list, or each event would reach every service twice.
    Sender::StageEvent().Init();
    EXPECT_EQ(Sender::StageEvent().Handlers()->size(), 4u);
}

TEST_F(AnalyticsTest, ABrokenSettingsAssetIsLoggedAndTheStageFunnelStaysOut)
{
    // A text where a number is expected makes the whole asset count as unreadable, not just this
    // one field.
    assets.Write("settings/Quillet/AnalyticsV2Settings.json", R"({"_autoFunnelLastStage": "five"})");
    Sender::Init();
    // The Korean text says that the settings file could not be loaded.
    EXPECT_THAT(TakeErrors(), testing::Contains(testing::HasSubstr("셋팅 파일을 로드하지 못했습니다.")));
    EXPECT_EQ(Sender::Settings(), nullptr);
    // Three handlers and not four: without settings the funnel handler is left out.
    EXPECT_EQ(Sender::StageEvent().Handlers()->size(), 3u);
    // The stage texts fall back on those of a new asset.
    services.social.isInitialized = true;
    // World 2 and stage 7 go to one service as world_2 and stage_7, and to the other padded to
    // three digits, as world_002 and stage_007.
    Sender::StageEvent().StartStage(2, 7);
    EXPECT_THAT(services.gameAnalytics.calls, testing::Contains("progression Start world_2 stage_7"));
    EXPECT_THAT(ParametersOf(0), testing::ElementsAre("world_id=world_002", "stage_id=stage_007"));
}

TEST_F(AnalyticsTest, TheInstallDimensionIsNewUntilAnUpdateAndOldForEver)
{
    // A version left by an earlier run is what makes the install count as old.
    Engine::Prefs::SetText("C_V", "0.1.0-old");
    Sender::Init();
    EXPECT_THAT(services.gameAnalytics.calls, testing::Contains("dimension OLD"));
    // The start leaves the saved version as it was, so later starts have the same value to go by.
    EXPECT_EQ(Engine::Prefs::GetText("C_V"), "0.1.0-old");
}

TEST_F(AnalyticsTest, AnUpgradeIsASinkOfGoldForBothServicesWithTheUserPropertiesLast)
{
    // "tier" is set twice: it keeps its first place in the order but takes the later value, hence
    // tier=silver ahead of days=3 below.
    Sender::AddUserProperty("tier", std::string_view("gold"));
    Sender::AddUserProperty("days", int64_t{3});
    Sender::AddUserProperty("tier", std::string_view("silver"));
    Sender::AddUserProperty("ratio", 0.5);
    Sender::AddUserProperty("gone", int64_t{1});
    // The value passed, 99, is not the stored 1, yet the property goes: removal is by name.
    Sender::RemoveUserProperty("gone", int64_t{99});
    AnalyticsHelper::SendUpgradeEvent(AnalyticsHelper::EUpgradeType::Player_Capcarity, 1500);

    // The same amount reads 1500.0 for this service and 1500 for the other.
    EXPECT_THAT(services.gameAnalytics.calls, testing::Contains("resource Sink gold 1500.0 upgrade Player_Capcarity"));
    EXPECT_THAT(EventNames(), testing::ElementsAre("spend_virtual_currency"));
    EXPECT_THAT(ParametersOf(0),
                testing::ElementsAre("virtual_currency_name=gold", "value=1500", "placement=upgrade",
                                     "item_name=Player_Capcarity", "tier=silver", "days=3", "ratio=0.5"));
}

TEST_F(AnalyticsTest, AdFailuresAreMappedToTheServicesErrorKindsAndSentWithoutTheirText)
{
    struct Case
    {
        EErrorFromType from;
        int code;
        const char* kind;
    };
    // Started before the loop, because otherwise the first FailedToShow would start the sender
    // after the clear and put the start-up calls in front of the expected one.
    Sender::Init();
    // The kind depends on the source as well as on the code: 509 is NoFill from MaxSdk but Unknown
    // from an unknown source. A code without a kind of its own, such as -1, is Unknown too.
    for (const Case& failure :
         {Case{EErrorFromType::MaxSdk, 509, "NoFill"}, Case{EErrorFromType::MaxSdk, 520, "Offline"},
          Case{EErrorFromType::MaxSdk, 508, "InternalError"}, Case{EErrorFromType::MaxSdk, 526, "UnableToPrecache"},
          Case{EErrorFromType::MaxSdk, 1037, "InvalidRequest"}, Case{EErrorFromType::MaxSdk, -1, "Unknown"},
          Case{EErrorFromType::Unknown, 509, "Unknown"}})
    {
        services.gameAnalytics.calls.clear();
        Sender::AdsRewardedVideoEvent().FailedToShow("levelend", failure.from, failure.code, "no ad today");
        // The list has to match in full, so the message "no ad today" cannot have been sent along.
        EXPECT_THAT(services.gameAnalytics.calls,
                    testing::ElementsAre(fmt::format("ad FailedShow RewardedVideo applovin levelend {}", failure.kind)))
            << failure.code;
    }
    // These events are not cleared in the loop, so index 0 is the first case and index 6 the
    // seventh. This service gets the source and the raw code in place of the kind, and no
    // is_first.
    EXPECT_THAT(ParametersOf(0), testing::ElementsAre("action=fail_show", "placement=levelend", "fail_platform=MaxSdk",
                                                      "fail_code=509"));
    EXPECT_THAT(ParametersOf(6), testing::Contains("fail_platform=Unknown"));
}

TEST_F(AnalyticsTest, EachKindOfAdIsFirstUntilItsFirstShowAndRevenueGoesToEveryService)
{
    auto& rewarded = Sender::AdsRewardedVideoEvent();
    rewarded.Load("upgrade");
    rewarded.Show("upgrade");
    rewarded.Show("upgrade");
    rewarded.Complete("upgrade");
    Sender::AdsInterstitialEvent().Click("unit-7");
    // is_first is the third parameter, after action and placement.
    const auto isFirst = [&](size_t index) { return ParametersOf(index).at(2); };
    EXPECT_EQ(isFirst(0), "is_first=1");
    // The flag is taken before the show is counted. Load and the first Show carry 1; the second
    // Show and Complete carry 0.
    EXPECT_EQ(isFirst(1), "is_first=1") << "the first show itself";
    EXPECT_EQ(isFirst(2), "is_first=0");
    EXPECT_EQ(isFirst(3), "is_first=0");
    // Interstitials keep a flag of their own, which two rewarded shows have not touched.
    EXPECT_THAT(ParametersOf(4), testing::ElementsAre("action=click", "placement=unit-7", "is_first=1"));
    // A superset, because the start-up calls and the other ad calls are in the list as well.
    EXPECT_THAT(services.gameAnalytics.calls, testing::IsSupersetOf({"ad Show RewardedVideo applovin upgrade 0ms",
                                                                     "ad RewardReceived RewardedVideo applovin upgrade",
                                                                     "ad Clicked Interstitial applovin unit-7"}));
    // Only the two Show calls count as impressions, not Load or Complete.
    EXPECT_EQ(Quillet::Core::User::RvImpressionCount(), 2);

    services.appAnalytics.events.clear();
    Sender::AdsBannerEvent().Complete("bottom");
    // Completing a banner makes an event but no revenue; that takes RevenuePaid.
    EXPECT_TRUE(services.appAnalytics.events.size() == 1 && services.attribution.revenues.empty());
    Sender::AdsBannerEvent().RevenuePaid("unit-9", RevenuePaidInfo("net", "unit-9", "bottom", "BANNER", 0.25));
    ASSERT_EQ(services.attribution.revenues.size(), 1u);
    EXPECT_EQ(services.attribution.revenues[0].source, "applovin_max_sdk");
    EXPECT_EQ(services.attribution.revenues[0].currency, "USD");
    EXPECT_EQ(services.appAnalytics.events.back().name, AppAnalytics::kEventAdImpression);
    // Index 1, since the banner's Complete holds index 0. The amount is sent twice, as value and
    // as revenue.
    EXPECT_THAT(ParametersOf(1),
                testing::ElementsAre("ad_platform=applovin", "ad_source=net", "ad_unit_name=unit-9", "ad_format=BANNER",
                                     "currency=USD", "value=0.25", "revenue=0.25"));
}

TEST_F(AnalyticsTest, TheFirstStagesReachTheTutorialFunnelAndTheAppServiceOnceTheSocialSdkIsUp)
{
    WriteStageFunnel(true);
    auto& stage = Sender::StageEvent();
    // Fetching the delegator above has started the sender, so its start-up calls are dropped here.
    services.gameAnalytics.calls.clear();
    stage.StartStage(1);
    stage.CompleteStage(1, 100);
    stage.StartStage(5);
    stage.StartStage(6);
    stage.StartStage("bonus", 3);
    stage.CompleteStage("area", 1, "bonus", 3, "boss", 0);
    stage.FailStage(2);
    std::vector<std::string> designs;
    for (const std::string& call : services.gameAnalytics.calls)
        if (call.starts_with("design "))
            designs.push_back(call);
    // Starting stage 1 is reported as FirstOpen, and stage 5 is still within the limit while 6 is
    // not. "bonus" 3 counts as Level003, its type left out. With three parts the types are kept,
    // and the 0 after "boss" adds no number. The failed stage 2 leaves no entry.
    EXPECT_THAT(designs, testing::ElementsAre("design Tutorial:FirstOpen:Start", "design Tutorial:Level001:End",
                                              "design Tutorial:Level005:Start", "design Tutorial:Level003:Start",
                                              "design Tutorial:area001_bonus003_boss:End"));
    EXPECT_THAT(services.gameAnalytics.calls, testing::Contains("progression Complete stage_1 score=100"));
    // The other service received all of this regardless; only the app service waits for the social
    // SDK.
    EXPECT_TRUE(services.appAnalytics.events.empty()) << "the social SDK is not up";

    services.social.isInitialized = true;
    stage.StartStage(3);
    stage.CompleteStage(3, 100);
    stage.StartStage(4);
    // Stage 4 was started last, so there is no start time that belongs to stage 3. The event is
    // still sent, only without timespent.
    stage.CompleteStage(3, 100);
    EXPECT_THAT(EventNames(), testing::ElementsAre("level_start", "level_end", "level_start", "level_end"));
    // The time spent varies from run to run, so only its name is compared.
    EXPECT_THAT(ParametersOf(1),
                testing::ElementsAre("success=1", "fail=0", "stage_id=stage_003", testing::StartsWith("timespent=")));
    EXPECT_THAT(ParametersOf(3), testing::ElementsAre("success=1", "fail=0", "stage_id=stage_003"));
}

TEST_F(AnalyticsTest, CustomEventsLeaveOutEmptyTextsAndAbsentLists)
{
    const std::vector<CustomEventStringParam> texts{{"empty", ""}, {"kept", "yes"}};
    const std::vector<CustomEventDoubleParam> doubles{{"rate", 1.5}};
    Sender::CustomEvent().SendCustomEvent("prompt_ratings");
    // A null list stands for no parameters of that kind. Those of the other lists still go out,
    // texts before doubles.
    Sender::CustomEvent().SendCustomEvent("mixed", &texts, nullptr, &doubles);
    EXPECT_THAT(EventNames(), testing::ElementsAre("prompt_ratings", "mixed"));
    EXPECT_THAT(ParametersOf(0), testing::IsEmpty());
    EXPECT_THAT(ParametersOf(1), testing::ElementsAre("kept=yes", "rate=1.5"));
}

} // namespace
