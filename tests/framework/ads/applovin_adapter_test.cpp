/*
 * Drives the ad adapter against a scripted SDK and checks when its rewarded and interstitial
 * requests are answered, and with what. A test opens a request, plays the SDK's callbacks through
 * Event and lets game time pass with RunFor or Step; the answers gather in codes and
 * interstitials, the SDK's side in loads and shows. Whether an ad is ready is a flag that the test
 * raises beforehand and that showing the ad lowers again. No ad callback comes by itself, so a
 * shown ad stays open until the test sends "hidden".
 */
#include "framework/ads/adapter/applovin_adapter.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

#include <vector>

using Quillet::Ads::AdManager;
using Quillet::Ads::Adapter::ApplovinAdapter;
using Quillet::Sdk::AdFormat;
using Code = AdManager::Code;

namespace
{

/// An SDK that does only what the test tells it, and notes what it was asked.
struct ScriptedSdk final : Quillet::Sdk::AdMediation
{
    void SetListener(Quillet::Sdk::AdMediationListener* given) override { listener = given; }
    void SetSdkKey(const std::string& /*key*/) override {}
    // Answers inside the call, so the listener has to be set before the SDK is initialised.
    void InitializeSdk() override { listener->OnSdkInitialized(); }
    void SetVerboseLogging(bool /*verbose*/) override {}
    void SetPrivacy(bool /*consent*/, bool /*ageRestricted*/, bool /*doNotSell*/) override {}
    void ShowMediationDebugger() override {}
    void Load(AdFormat format, const std::string& /*adUnitId*/) override
    {
        // The time is kept so that the retry test can measure the gaps between loads.
        loads.push_back({format, Engine::Time::Now()});
    }
    bool IsReady(AdFormat format, const std::string& /*adUnitId*/) const override
    {
        // The ad unit is ignored, and a format other than Rewarded reads the interstitial flag.
        return format == AdFormat::Rewarded ? rewardedReady : interstitialReady;
    }
    void Show(AdFormat format, const std::string& /*adUnitId*/, const std::string& /*placement*/) override
    {
        // Showing spends the ad: a second show needs the flag raised again by the test.
        shows.push_back(format);
        (format == AdFormat::Rewarded ? rewardedReady : interstitialReady) = false;
    }
    void CreateBanner(const std::string& /*adUnitId*/, Quillet::Sdk::BannerPlace /*place*/) override {}
    void SetBannerBackgroundColor(const std::string& /*adUnitId*/, Engine::Color /*color*/) override {}
    void ShowBanner(const std::string& /*adUnitId*/) override {}
    void HideBanner(const std::string& /*adUnitId*/) override {}
    void DestroyBanner(const std::string& /*adUnitId*/) override {}

    struct LoadCall
    {
        AdFormat format;
        double time;
    };

    Quillet::Sdk::AdMediationListener* listener = nullptr;
    bool rewardedReady = false;
    bool interstitialReady = false;
    std::vector<LoadCall> loads;
    std::vector<AdFormat> shows;
};

class ApplovinAdapterTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        Make({.interstitial = "inter", .rewarded = "reward", .banner = "banner", .sdkKey = ""});
    }

    // Replaces the adapter, and can be called again within a test to change the units. The old
    // adapter is destroyed before the new one is built on the same SDK, so the two never use it at
    // once.
    void Make(ApplovinAdapter::Units units)
    {
        adapter.reset();
        runner = &Spawn<Engine::Component>("Runner");
        adapter = std::make_unique<ApplovinAdapter>(*runner, &sdk, std::move(units));
        adapter->Init();
    }

    // The third argument makes the request wait up to timeOut seconds for an ad. With false there,
    // a request that finds no ad is answered LOAD_FAIL inside the call.
    void Rewarded(float timeOut = 5)
    {
        adapter->ShowRewardedVideo([this](Code code) { codes.push_back(code); }, "best_upgrade", true, timeOut);
    }

    void Interstitial()
    {
        adapter->ShowInterstitial([this](bool shown) { interstitials.push_back(shown); }, "levelend", true, 5);
    }

    // Plays one SDK callback by its name; a name that is not in the chain calls nothing. "reward"
    // passes no format on, as that callback takes none.
    void Event(AdFormat format, std::string_view what)
    {
        // The unit names have to match those given to Make in SetUp.
        const Quillet::Sdk::AdInfo info{.adUnitId = format == AdFormat::Rewarded ? "reward" : "inter"};
        if (what == "displayed")
            sdk.listener->OnAdDisplayed(format, info);
        else if (what == "reward")
            sdk.listener->OnRewardReceived(info, {"coins", 1});
        else if (what == "hidden")
            sdk.listener->OnAdHidden(format, info);
        else if (what == "loaded")
            sdk.listener->OnAdLoaded(format, info.adUnitId);
        else if (what == "load failed")
            sdk.listener->OnAdLoadFailed(format, info.adUnitId, {204, "NoFill", ""});
    }

    /// The rewarded ads that the analytics heard of as shown.
    int RewardedShows() const
    {
        int count = 0;
        // Goes by the start of the recorded text, so the placement and the other details after it
        // do not matter.
        for (const std::string& call : services.gameAnalytics.calls)
            count += call.starts_with("ad Show RewardedVideo") ? 1 : 0;
        return count;
    }

    FakeServices services;
    ScriptedSdk sdk;
    Engine::Component* runner = nullptr;
    // Declared after the services and the SDK, so it is destroyed before them.
    std::unique_ptr<ApplovinAdapter> adapter;
    std::vector<Code> codes;
    std::vector<bool> interstitials;
};

TEST_F(ApplovinAdapterTest, ARewardedAdAnswersHalfASecondAfterItClosesByWhetherTheRewardCame)
{
    struct Case
    {
        const char* name;
        bool isRewarded;
        // Seconds between the close and the reward; 0 puts the reward before the close.
        float rewardAfterClose;
        Code expected;
    };
    for (const Case& c : {Case{"reward before the close", true, 0, Code::REWARED},
                          Case{"reward 0.3 s after the close", true, 0.3f, Code::REWARED},
                          Case{"closed early", false, 0, Code::SUCCESS}})
    {
        SCOPED_TRACE(c.name);
        codes.clear();
        sdk.rewardedReady = true;
        Rewarded();
        Event(AdFormat::Rewarded, "displayed");
        if (c.isRewarded && c.rewardAfterClose == 0)
            Event(AdFormat::Rewarded, "reward");
        // The close alone does not settle the answer, because the reward may still be on its way.
        // In the second case it comes 0.3 s later and has to count.
        Event(AdFormat::Rewarded, "hidden");
        if (c.isRewarded && c.rewardAfterClose > 0)
        {
            RunFor(c.rewardAfterClose);
            Event(AdFormat::Rewarded, "reward");
        }
        // Holds in the late case too, where the reward is already in: its arrival does not bring
        // the answer forward.
        EXPECT_TRUE(codes.empty());
        RunFor(0.6f);
        EXPECT_THAT(codes, testing::ElementsAre(c.expected));
        // Waits well past the half second, so that a second answer would show up.
        RunFor(2);
        EXPECT_EQ(codes.size(), 1U) << "answered once";
    }
}

TEST_F(ApplovinAdapterTest, ARewardedRequestWaitsForAnAdInGameTimeAndTimesOut)
{
    Rewarded();
    // Two of the five seconds of waiting are used up before an ad turns up.
    RunFor(2);
    sdk.rewardedReady = true;
    // No "loaded" event is sent here, so the waiting request has to notice by itself that IsReady
    // has turned true.
    Step(2);
    EXPECT_THAT(sdk.shows, testing::ElementsAre(AdFormat::Rewarded));
    EXPECT_EQ(RewardedShows(), 1) << "the adapter's own Show, at that moment";
    // Closed without a reward, so the answer is SUCCESS and not REWARED.
    Event(AdFormat::Rewarded, "hidden");
    RunFor(1);
    EXPECT_THAT(codes, testing::ElementsAre(Code::SUCCESS));

    codes.clear();
    sdk.rewardedReady = false;
    Engine::Time::SetScale(0);
    Rewarded();
    // Six seconds would be past the time-out of five if the wait ran on while the scale is 0.
    RunFor(6);
    EXPECT_TRUE(codes.empty()) << "the timer stands while the game does";
    Engine::Time::SetScale(1);
    // None of the stopped time was counted, so the whole five seconds are still to run.
    RunFor(5.1f);
    EXPECT_THAT(codes, testing::ElementsAre(Code::TIME_OUT));
}

TEST_F(ApplovinAdapterTest, EveryRewardedRequestIsAnsweredExactlyOnce)
{
    // A second request while one is open is refused, and the first keeps its answer.
    sdk.rewardedReady = true;
    Rewarded();
    Rewarded();
    // The refusal arrives within the second call, while the first request is still waiting for its
    // ad to close.
    EXPECT_THAT(codes, testing::ElementsAre(Code::FAIL));
    Event(AdFormat::Rewarded, "reward");
    Event(AdFormat::Rewarded, "hidden");
    RunFor(0.6f);
    EXPECT_THAT(codes, testing::ElementsAre(Code::FAIL, Code::REWARED));

    // A request made inside the answer is not wiped out by it.
    codes.clear();
    sdk.rewardedReady = false;
    // The callback opens a new request while the old one is being answered. The adapter must be
    // done with the old request before it calls back, or clearing it afterwards would lose the new
    // one.
    adapter->ShowRewardedVideo(
        [this](Code code) {
            codes.push_back(code);
            Rewarded(1);
        },
        "x", false);
    EXPECT_THAT(codes, testing::ElementsAre(Code::LOAD_FAIL));
    EXPECT_TRUE(adapter->IsRewardedRequestOpen());
    // The inner request waits one second, so 1.2 s is enough for its time-out.
    RunFor(1.2f);
    EXPECT_THAT(codes, testing::ElementsAre(Code::LOAD_FAIL, Code::TIME_OUT));

    // No unit: refused at once, and nothing is ever loaded.
    sdk.loads.clear();
    Make({.interstitial = "inter", .rewarded = "", .banner = "", .sdkKey = ""});
    codes.clear();
    Rewarded();
    // Runs past the five seconds of waiting to show that no TIME_OUT follows the refusal.
    RunFor(6);
    EXPECT_THAT(codes, testing::ElementsAre(Code::FAIL));
    for (const auto& load : sdk.loads)
        EXPECT_NE(load.format, AdFormat::Rewarded);
}

TEST_F(ApplovinAdapterTest, AnInterstitialThatShowsLateIsNotCancelledByItsOldWaitingTime)
{
    Interstitial();
    RunFor(1);
    sdk.interstitialReady = true;
    Event(AdFormat::Interstitial, "loaded");
    // Shown within the "loaded" callback, without a step in between.
    EXPECT_THAT(sdk.shows, testing::ElementsAre(AdFormat::Interstitial));
    // The ad appeared after 1 s, so this reaches 7 s after the request, beyond its limit of 5.
    // Were the wait not ended by the show, a false answer would have come by now.
    RunFor(6);
    EXPECT_TRUE(interstitials.empty()) << "still on the screen past the waiting time";
    Event(AdFormat::Interstitial, "hidden");
    EXPECT_THAT(interstitials, testing::ElementsAre(true));

    // One that never loads answers false once its time is up; a rewarded request shuts the door on another.
    interstitials.clear();
    Interstitial();
    RunFor(5.1f);
    EXPECT_THAT(interstitials, testing::ElementsAre(false));

    // A load whose ad is not ready after all answers the waiting request false, as one that does not wait.
    Interstitial();
    // The show above lowered the flag, so the SDK reports a load while IsReady says no.
    Event(AdFormat::Interstitial, "loaded");
    EXPECT_THAT(interstitials, testing::ElementsAre(false, false));

    sdk.rewardedReady = true;
    // This request stays open, its ad on the screen, so the interstitial is refused at once
    // although it is allowed to wait.
    Rewarded();
    Interstitial();
    EXPECT_THAT(interstitials, testing::ElementsAre(false, false, false));
}

TEST_F(ApplovinAdapterTest, InterstitialLoadFailuresRetryWithGrowingDelaysAndASuccessResets)
{
    sdk.loads.clear();
    std::vector<double> gaps;
    // Each failure is sent at the moment of the load before it, so the difference between two
    // loads is the delay of the retry.
    double last = Engine::Time::Now();
    for (int failure = 0; failure < 5; ++failure)
    {
        Event(AdFormat::Interstitial, "load failed");
        const size_t before = sdk.loads.size();
        while (sdk.loads.size() == before)
            Step();
        gaps.push_back(sdk.loads.back().time - last);
        last = sdk.loads.back().time;
    }
    // 2 << i gives 2, 4, 8, 16 and 32 seconds. The tolerance leaves room for a retry that can only
    // happen on a step.
    for (size_t i = 0; i < gaps.size(); ++i)
        EXPECT_NEAR(gaps[i], 2 << i, 0.05) << "retry " << i;
    Event(AdFormat::Interstitial, "loaded");
    Event(AdFormat::Interstitial, "load failed");
    const double failedAt = Engine::Time::Now();
    const size_t before = sdk.loads.size();
    while (sdk.loads.size() == before)
        Step();
    // Back to 2 s, although the last retry took 32.
    EXPECT_NEAR(sdk.loads.back().time - failedAt, 2, 0.05);
}

} // namespace
