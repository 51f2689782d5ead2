// The pacing of interstitials, the app-open ad and the ad test panel.
#include "engine/canvas/controls/button.h"
#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/sound/sound_listener.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/ad_test_ui.h"
#include "framework/ads/adapter/i_adapter.h"
#include "framework/ads/ads_helper.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/core/user.h"
#include "framework/framework_components.h"
#include "framework/statics/data_base.h"
#include "framework/statics/remote_config.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

#include <optional>

using namespace Engine;
using Quillet::Ads::AdManager;
using Quillet::Ads::AdTestUI;
using Quillet::Ads::AppOpenAdManager;
using Quillet::Statics::DataBase;
using Quillet::Statics::RemoteConfig;
using testing::ElementsAre;
using Code = AdManager::Code;

namespace
{

/// An ad network that notes what it is asked and answers when the test says.
class ScriptedAdapter final : public Quillet::Ads::Adapter::IAdapter
{
public:
    void OnPause(bool /*pauseStatus*/) override {}
    void Init() override {}
    void LoadBanner(AdManager::BannerPosiiton /*position*/) override { calls.emplace_back("load banner"); }
    void HideBanner() override { calls.emplace_back("hide banner"); }
    void ShowBanner() override { calls.emplace_back("show banner"); }
    void LoadInterstitial() override { calls.emplace_back("load interstitial"); }
    void ShowInterstitial(std::function<void(bool)> callback, const std::string& placement, bool waitUntilLoaded,
                          float timeOut) override
    {
        // The request is kept as text with its placement, wait flag and timeout, so a test can
        // compare the whole call in one string.
        calls.push_back(fmt::format("show interstitial '{}' {} {}", placement, waitUntilLoaded, timeOut));
        interstitial = std::move(callback);
    }
    void HideInterstitial() override {}
    void CancelInterstitial() override
    {
        // The slot is emptied before the callback runs, so a cancelled request is answered once
        // and a request made from inside the callback is not lost.
        if (auto callback = std::exchange(interstitial, nullptr))
            callback(false);
    }
    bool IsInterstitialReady() override { return interstitialReady; }
    bool IsRewardedVideoReady() override { return rewardedReady; }
    void ShowRewardedVideo(std::function<void(Code)> callback, const std::string& placement, bool waitUntilLoaded,
                           float timeOut) override
    {
        // Noted before the refusal below, so a refused request shows up in calls as well.
        calls.push_back(fmt::format("show rewarded '{}' {} {}", placement, waitUntilLoaded, timeOut));
        // One request at a time, as the real network keeps it: a second one is refused at once.
        if (rewarded && refusesASecondRewarded)
            return callback(Code::FAIL);
        // With refusesASecondRewarded off, a new request simply replaces the one held, whose
        // callback is then not answered.
        rewarded = std::move(callback);
    }

    bool interstitialReady = false;
    bool rewardedReady = false;
    bool refusesASecondRewarded = false;
    std::vector<std::string> calls;
    // The two callbacks stay here after a test calls them directly. A test that wants the slot
    // empty has to take the callback out with std::exchange.
    std::function<void(bool)> interstitial;
    std::function<void(Code)> rewarded;
};

class AdServiceTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddFrameworkComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        // Subscribed before the user and the service start, so their log lines are collected too.
        // Tests that look for a particular line clear the list first when an earlier case could
        // have written the same one.
        Log::Written().Subscribe(_listener, [this](const LogLine& line) { logged.push_back(line.message); });
        Quillet::Core::User::Init();
    }

    /// The service with the scripted network in place of the real one.
    ScriptedAdapter& StartService()
    {
        AdManager::Init();
        auto scripted = std::make_unique<ScriptedAdapter>();
        // The reference is taken before ownership moves to the manager. It stays good for as long
        // as the manager keeps this adapter.
        ScriptedAdapter& adapter = *scripted;
        // Init() must come first, because it provides the AdManager object that is looked up here.
        Scene::Find("AdManager")->Get<AdManager>()->SetAdapter(std::move(scripted));
        return adapter;
    }

    /// The remote values; a missing one leaves the table's row as it was.
    static void SetRemote(std::optional<std::string_view> on, std::optional<std::string_view> startLevel,
                          std::optional<std::string_view> interval, std::optional<std::string_view> window)
    {
        // A filler row comes first so that each real row can begin with a comma. With just the
        // switch given, the text is the filler, a comma and one row for IS_ON.
        std::string rows = R"({"key": "text"})";
        const std::pair<std::string_view, std::optional<std::string_view>> values[] = {
            {RemoteConfig::IS_ON, on},
            {RemoteConfig::IS_START_LV, startLevel},
            {RemoteConfig::IS_INTERVAL, interval},
            {RemoteConfig::IS_N_SECSHOW, window}};
        for (const auto& [key, value] : values)
            if (value)
                rows += fmt::format(R"(, {{"key": "{}", "value": "{}"}})", key, *value);
        DataBase::Parse<RemoteConfig>("[" + rows + "]");
    }

    /// The last ad closed that long ago.
    void LastAdSecondsAgo(double seconds)
    {
        // The seconds may have a fraction, so they are cast to the clock's own duration before
        // being taken from the local time.
        Quillet::Core::User::SetLastAdTime(
            Time::Local() - std::chrono::duration_cast<LocalTime::duration>(std::chrono::duration<double>(seconds)));
    }

    std::vector<std::string> CustomEvents() const
    {
        std::vector<std::string> names;
        // The prefix filters out other analytics events, so tests can compare the funnel as an
        // exact list.
        for (const auto& event : services.appAnalytics.events)
            if (event.name.starts_with("ADFN_"))
                names.push_back(event.name);
        return names;
    }

    bool HasLogged(std::string_view part) const
    {
        // Any part of a line will do, so a case can name just the telling words of a longer
        // message.
        return std::ranges::any_of(logged,
                                   [part](const std::string& line) { return line.find(part) != std::string::npos; });
    }

    FakeServices services;
    std::vector<std::string> logged;

private:
    Referent _listener;
};

// Starts from a setup that passes and spoils one rule at a time, so a refusal can be traced to a
// single cause. Missing values are tried first, while the table is still without its rows.
TEST_F(AdServiceTest, EachPacingRuleRefusesOnItsOwnAndAMissingOrHalfValueIsALoggedRefusal)
{
    // Before the table has any of the rows.
    EXPECT_FALSE(AdManager::CheckInterstitial(1));
    EXPECT_TRUE(HasLogged("the remote configuration has no IS_ON"));

    struct Case
    {
        std::string_view name;
        std::string_view on, startLevel, interval, window;
        double secondsSinceAd;
        bool isAllowed;
        // Left empty where the call is allowed, and the log is then not looked at.
        std::string_view refusal;
    };
    // The cooldown has a floor of 5 seconds: with a value of 3 or 0, an ad 4 seconds ago still
    // refuses and one 6 seconds ago passes. The message shows the configured value, not the floor.
    // An unreadable switch counts as off, while an unreadable start level lets stage 1 through. A
    // window with just one number refuses.
    const Case cases[] = {
        {"all pass", "1", "1", "10", "60;2", 11, true, ""},
        {"switched off", "0", "1", "10", "60;2", 11, false, "꺼져있는 상태 입니다."},
        {"unreadable is off", "on", "1", "10", "60;2", 11, false, "꺼져있는 상태 입니다."},
        {"one stage too early", "1", "2", "10", "60;2", 11, false,
         "노출 시작 스테이지에 도달하지 못했습니다. stage: 1"},
        {"unreadable start is stage 0", "1", "x", "10", "60;2", 11, true, ""},
        {"in the cooldown", "1", "1", "10", "60;2", 9, false, "노출 쿨타임 중 입니다. timeSec: 9"},
        {"a cooldown of 3 is still 5", "1", "1", "3", "60;2", 4, false, "interval: 3"},
        {"a cooldown of 0 is still 5", "1", "1", "0", "60;2", 4, false, "interval: 0"},
        {"past the floor", "1", "1", "0", "60;2", 6, true, ""},
        {"a window without its count", "1", "1", "0", "60", 6, false, "IS_N_SECSHOW needs two numbers"},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(each.name);
        // Without this, calls admitted in earlier cases would count towards the window of this
        // one.
        AdManager::ResetPacing();
        // Two of the cases expect the same message, so an old line could pass for a new one.
        logged.clear();
        SetRemote(each.on, each.startLevel, each.interval, each.window);
        LastAdSecondsAgo(each.secondsSinceAd);
        EXPECT_EQ(AdManager::CheckInterstitial(Quillet::Core::User::Stage()), each.isAllowed);
        if (!each.refusal.empty())
        {
            EXPECT_TRUE(HasLogged(each.refusal)) << each.refusal;
        }
    }
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "a refusal is no error";
}

TEST_F(AdServiceTest, AWindowAdmitsTheCallThatOpensItAndMMoreCountedFromItsStart)
{
    // With a window of 60 seconds and a count of 2, the call at 0 opens the window and those at 10
    // and 20 use up the count. The calls at 30 and 59 are refused. At 61 a new window opens, which
    // admits 61, 62 and 63 and refuses 64.
    const std::pair<double, bool> calls[] = {{0, true},  {10, true}, {20, true}, {30, false}, {59, false},
                                             {61, true}, {62, true}, {63, true}, {64, false}};
    // A part after the count is no part of it.
    for (const std::string_view window : {"60;2", "60;2;5"})
    {
        SCOPED_TRACE(window);
        AdManager::ResetPacing();
        logged.clear();
        SetRemote("1", "1", "0", window);
        // Asking does not move the time of the last ad. It stays well behind, so the 5 second
        // floor does not interfere even with calls one second apart.
        LastAdSecondsAgo(100);
        double now = 0;
        for (const auto& [at, isAllowed] : calls)
        {
            // The times in the table count from the start of the window, but the clock is moved by
            // steps, hence the difference.
            clock.Advance(at - now);
            now = at;
            EXPECT_EQ(AdManager::CheckInterstitial(1), isAllowed) << "at " << at << " s";
        }
        EXPECT_TRUE(HasLogged("60 초당 2 번 노출 보다 많이 불렸습니다."));
    }
}

TEST_F(AdServiceTest, TheGameStaysSilentUntilItsLastOpenRewardedRequestIsAnswered)
{
    using Quillet::Common::AdsHelper;
    ScriptedAdapter& adapter = StartService();
    adapter.refusesASecondRewarded = true;
    std::vector<std::string> answers;
    // Makes a callback that records who was answered and how, so the list shows the order of the
    // answers as well as their values.
    const auto answer = [&answers](std::string_view who) {
        return [&answers, who](bool isRewarded) { answers.push_back(fmt::format("{} {}", who, isRewarded)); };
    };
    AdsHelper::ShowRewardedVideoAds(AdsHelper::EPlacement::player_speed, answer("first"));
    EXPECT_TRUE(SoundListener::IsPaused());

    // A pad's ad hold that fills while the first ad is on the screen.
    AdsHelper::ShowRewardedVideoAds(AdsHelper::EPlacement::best_upgrade, answer("second"));
    // The refusal comes back inside the call itself, before the first request has been answered.
    EXPECT_THAT(answers, ElementsAre("second false"));
    EXPECT_TRUE(SoundListener::IsPaused()) << "the refusal brought the sound back under the first ad";

    // The callback is taken out of the slot before it runs, as a network that has finished with
    // its ad would leave it.
    std::exchange(adapter.rewarded, nullptr)(Code::REWARED);
    EXPECT_THAT(answers, ElementsAre("second false", "first true"));
    EXPECT_FALSE(SoundListener::IsPaused());
}

TEST_F(AdServiceTest, APacedInterstitialGoesUnderLevelendAndReportsItsFunnelInOrder)
{
    ScriptedAdapter& adapter = StartService();
    SetRemote("1", "1", "0", "60;2");
    // Long enough ago to clear the 5 second floor that an interval of 0 falls back to.
    LastAdSecondsAgo(100);
    int calledBack = 0;
    AdManager::ShowInterstitialByCondition([&calledBack] { ++calledBack; });
    EXPECT_THAT(adapter.calls, ElementsAre("show interstitial 'levelend' true 5"));
    // The caller has to wait while the ad is up, and goes on when the network answers.
    EXPECT_EQ(calledBack, 0);
    adapter.interstitial(true);
    EXPECT_EQ(calledBack, 1);
    // The order is compared as well as the names, so a step that is skipped, repeated or moved
    // fails the test.
    EXPECT_THAT(CustomEvents(), ElementsAre("ADFN_ISC_S", "ADFN_ISC_1_CHECK", "ADFN_ISC_2_ON", "ADFN_ISC_3_LV",
                                            "ADFN_ISC_4_INTER", "ADFN_ISC_5_N_N", "ADFN_ISC_6_TRY", "ADFN_ISC_E"));

    // Refused by the pacing: a load is asked for, and the caller goes on at once.
    SetRemote("0", std::nullopt, std::nullopt, std::nullopt);
    adapter.calls.clear();
    // Just the switch was changed, and the other rows keep their values, so the refusal comes from
    // it alone. The count reaches 2 without any answer from the adapter.
    AdManager::ShowInterstitialByCondition([&calledBack] { ++calledBack; });
    EXPECT_THAT(adapter.calls, ElementsAre("load interstitial"));
    EXPECT_EQ(calledBack, 2);
}

/// An app-open SDK that loads when the test says, and whose ads keep what they are told to tell.
struct ScriptedAppOpenAds final : Quillet::Sdk::AppOpenAds
{
    // Showing an ad just counts it and hands its events to the owner, which the test then raises
    // by hand. The ad keeps a reference to the owner and must not outlive it.
    struct Ad final : Quillet::Sdk::AppOpenAd
    {
        explicit Ad(ScriptedAppOpenAds& owner) : sdk(owner) {}
        void Show(Quillet::Sdk::AppOpenAdEvents given) override
        {
            ++sdk.shows;
            sdk.events = std::move(given);
        }
        ScriptedAppOpenAds& sdk;
    };

    void Load(const std::string& adUnitId, Loaded done) override
    {
        units.push_back(adUnitId);
        // One load is held at a time, so a second one before the answer replaces the first.
        pending = std::move(done);
    }
    /// Answers the last load.
    void Answer(bool isLoaded)
    {
        // The slot is cleared before the callback runs, so a load begun from inside the callback
        // stays pending for the next answer. With nothing pending this does nothing.
        if (auto done = std::exchange(pending, nullptr))
            isLoaded ? done(std::make_shared<Ad>(*this), "") : done(nullptr, "no fill");
    }

    std::vector<std::string> units;
    Loaded pending;
    int shows = 0;
    Quillet::Sdk::AppOpenAdEvents events;
};

TEST_F(AdServiceTest, TheAppOpenAdShowsOnceAtATimeReloadsAfterItAndPaysTheAttributionService)
{
    ScriptedAppOpenAds sdk;
    // The current set is copied and one pointer changed, so the other services stay as the fixture
    // installed them.
    Quillet::Sdk::Services pointers = Quillet::Sdk::Services::Current();
    pointers.appOpenAds = &sdk;
    Quillet::Sdk::Services::Install(pointers);
    AppOpenAdManager& manager = AppOpenAdManager::Instance();

    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(sdk.shows, 0) << "nothing loaded";
    AppOpenAdManager::LoadAd();
    sdk.Answer(false);
    EXPECT_FALSE(AppOpenAdManager::IsAdAvailable());
    EXPECT_TRUE(HasLogged("Failed to load the ad. (reason: no fill)"));
    AppOpenAdManager::LoadAd();
    sdk.Answer(true);
    ASSERT_TRUE(AppOpenAdManager::IsAdAvailable());
    // Two loads for two requests: a failed load does not start another by itself.
    EXPECT_THAT(sdk.units, ElementsAre("house_app_open", "house_app_open"));

    AppOpenAdManager::ShowAdIfAvailable();
    // The manager learns that the ad is on the screen from this event, and the next request to
    // show must then be turned away.
    sdk.events.presented();
    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(sdk.shows, 1) << "one is on the screen already";
    EXPECT_TRUE(manager.IsShowingAd());
    sdk.events.paid("EUR", 12345);
    ASSERT_EQ(services.attribution.revenues.size(), 1u);
    const Quillet::Sdk::AdRevenue& revenue = services.attribution.revenues[0];
    EXPECT_EQ(revenue.source, "admob_sdk");
    // The amount arrives in millionths, so 12345 is 0.012345. The division is done in float and
    // widened afterwards, as the exact comparison needs the same rounding.
    EXPECT_EQ(revenue.revenue, static_cast<double>(12345.0f / 1000000.0f));
    EXPECT_EQ(revenue.currency, "EUR");
    EXPECT_EQ(revenue.adNetwork, "ADMOB");
    EXPECT_EQ(revenue.placement, "APP_OPEN");

    // Closing the ad uses it up and asks for the next. That load is still unanswered, so no ad is
    // available yet.
    sdk.events.dismissed();
    EXPECT_FALSE(manager.IsShowingAd());
    EXPECT_FALSE(AppOpenAdManager::IsAdAvailable());
    EXPECT_EQ(sdk.units.size(), 3u) << "the next one loads";
    sdk.Answer(true);
    AppOpenAdManager::ShowAdIfAvailable();
    sdk.events.failedToPresent("the screen is busy");
    EXPECT_FALSE(AppOpenAdManager::IsAdAvailable());
    EXPECT_EQ(sdk.units.size(), 4u) << "a failed showing loads again at once";
    // The fourth load has not been answered, so this request finds nothing to show and the count
    // stays at 2.
    AppOpenAdManager::ShowAdIfAvailable();
    EXPECT_EQ(sdk.shows, 2);
}

TEST_F(AdServiceTest, TheTestPanelOpensOnceAndEachButtonDrivesTheServiceOrSaysWhyNot)
{
    ScriptedAdapter& adapter = StartService();
    Step();
    AdTestUI::Create();
    AdTestUI::Create();
    Step();
    int panels = 0;
    // Inactive objects are included, so a hidden second panel would be counted too.
    Scene::ForEachObject(Include::Inactive, [&panels](Object& object) { panels += object.Get<AdTestUI>() ? 1 : 0; });
    EXPECT_EQ(panels, 1);
    AdTestUI& panel = *AdTestUI::Current();
    // Raises the button's event directly, without a pointer or a hit test. The name must match a
    // child of Panel/Buttons, because the result of the search is used unchecked.
    const auto press = [&panel](std::string_view button) {
        panel.Owner().Find(fmt::format("Panel/Buttons/{}", button))->Get<Button>()->Clicked.Raise();
    };

    struct Case
    {
        std::string_view button;
        bool isEnabled, isReady;
        std::string_view log;
        std::vector<std::string> calls;
    };
    // A disabled service is tried with an ad ready, and a missing ad with the service enabled, so
    // each reason stands alone. Refused presses must leave the adapter untouched. Those that pass
    // carry an empty placement, the wait flag and a timeout of 5.
    const Case cases[] = {
        {"ShowRewardVideo", true, false, "\nAdManager.ShowRewardedVideo\nRewardedVideo is not ready", {}},
        {"ShowRewardVideo", false, true, "\nAdManager.ShowRewardedVideo\nAdManager is disabled", {}},
        {"ShowRewardVideo", true, true, "\nAdManager.ShowRewardedVideo", {"show rewarded '' true 5"}},
        {"ShowInterstitial", true, false, "\nAdManager.ShowInterstitial\nInterstitial is not ready", {}},
        {"ShowInterstitial", false, true, "\nAdManager.ShowInterstitial\nAdManager is disabled", {}},
        {"ShowInterstitial", true, true, "\nAdManager.ShowInterstitial", {"show interstitial '' true 5"}},
        {"ShowBanner", true, true, "\nAdManager.ShowBanner", {"show banner"}},
        {"ShowBanner", false, true, "\nAdManager.ShowBanner\nAdManager is disabled", {}},
        {"HideBanner", true, true, "\nAdManager.HideBanner", {"hide banner"}},
    };
    for (const Case& each : cases)
    {
        SCOPED_TRACE(fmt::format("{} enabled {} ready {}", each.button, each.isEnabled, each.isReady));
        // Each entry in the panel's log begins with a line break, so after clearing, the expected
        // text starts with one as well.
        press("ClearLog");
        adapter.calls.clear();
        AdManager::SetEnable(each.isEnabled);
        adapter.rewardedReady = adapter.interstitialReady = each.isReady;
        press(each.button);
        EXPECT_EQ(panel.LogText(), each.log);
        EXPECT_EQ(adapter.calls, each.calls);
    }
    AdManager::SetEnable(true);

    // The panel talks to the service straight: no silencing, no analytics of the game's.
    press("ClearLog");
    press("ShowRewardVideo");
    adapter.rewarded(Code::REWARED);
    // This callback is still held from the interstitial that went through in the table above.
    // Clearing the panel's log did not touch it, so its answer is written after the rewarded one.
    adapter.interstitial(false);
    EXPECT_EQ(panel.LogText(), "\nAdManager.ShowRewardedVideo\nAdManager.ShowRewardedVideo.onComplete : REWARED"
                               "\nAdManager.ShowInterstitial.onComplete : False");
    EXPECT_TRUE(std::ranges::none_of(services.appAnalytics.events,
                                     [](const auto& event) { return event.name == "ad_rewarded"; }));

    panel.Owner().Find("Panel/Close")->Get<Button>()->Clicked.Raise();
    // The panel is gone after this step, so the reference to it must not be used from here on.
    Step();
    EXPECT_FALSE(AdTestUI::IsOpen());
    panels = 0;
    Scene::ForEachObject(Include::Inactive, [&panels](Object& object) { panels += object.Get<AdTestUI>() ? 1 : 0; });
    EXPECT_EQ(panels, 0);
    // A closed panel must not block a new one, although a second call while one is open adds
    // nothing.
    AdTestUI::Create();
    EXPECT_TRUE(AdTestUI::IsOpen());
}

} // namespace
