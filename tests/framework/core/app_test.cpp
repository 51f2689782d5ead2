/*
 * Starts the game's App component in a test world and checks, through fake services, what the
 * start-up does and in which frame. A test writes build settings if it needs them, loads a scene
 * with an App and then steps frames. The start-up is spread over frames, so the step counts are
 * part of what is tested. Logged errors gather until a test takes them, and those left at the end
 * fail it.
 */
#include "engine/device/screen.h"
#include "framework/core/app.h"
#include "framework/core/build_setting.h"
#include "framework/core/mobile_notification_register.h"
#include "framework/framework_components.h"
#include "framework/statics/data_base.h"
#include "framework/statics/remote_config.h"
#include "tests/framework/core/fake_services.h"
#include "tests/support/world_test.h"

#include <thread>

using namespace Engine;
using Quillet::Core::App;
using Quillet::Sdk::AttributionConfig;

namespace
{

constexpr std::string_view kOneApp = R"([{"name": "App", "components": {"App": {}}}])";

class AppTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddFrameworkComponents(setup.componentTypes); }

    void TearDown() override
    {
        // A test that provokes errors must take them itself before it ends.
        EXPECT_THAT(TakeErrors(), testing::IsEmpty());
        WorldTest::TearDown();
    }

    // Takes the inside of a JSON object. The outer doubled braces are fmt's escape for single
    // ones, so `"_adjust": "a"` is written as `{"_adjust": "a"}`.
    void WriteBuildSetting(std::string_view fields) const
    {
        assets.Write("settings/Quillet/BuildSetting.json", fmt::format("{{{}}}", fields));
    }

    /// Pauses for that many seconds of the wall clock.
    void PauseFor(double seconds)
    {
        world->SetPaused(true);
        // The clock moves while the world is paused, so the app finds the gap when it resumes.
        clock.Advance(seconds);
        world->SetPaused(false);
    }

    // Built with the fixture, so the fakes are installed before a test body loads its scene.
    FakeServices services;
};

TEST_F(AppTest, TheStartBringsTheServicesUpOneAFrameAndIsReadyInItsEighthFrame)
{
    LoadScene(kOneApp);
    // Queued as the game queues its own, in the run that schedules them.
    Quillet::Core::MobileNotificationRegister::notificationMessageList().push_back({"Come back", "Coffee", {}});
    EXPECT_FALSE(App::IsInitialized());
    EXPECT_FALSE(Log::Accepts(LogLevel::Info)) << "a release build logs only errors";
    EXPECT_EQ(Screen::TargetFrameRate(), 60);

    // The routine's frame 0 is the world's first.
    Step(8);
    EXPECT_FALSE(App::IsInitialized());
    EXPECT_EQ(services.social.activations, 1);
    EXPECT_TRUE(services.social.isTracking);
    EXPECT_EQ(services.ads.inits, 1);
    // The fake starts with a "left over" title in this list, so this also shows that old
    // notifications are cancelled before the new one is scheduled.
    EXPECT_THAT(services.notifications.scheduled, testing::ElementsAre("Come back"));
    // The ninth step is frame 8 when counted from 0.
    Step();
    EXPECT_TRUE(App::IsInitialized());
    EXPECT_EQ(services.appOpenAds.loads, 0);
    Step();
    EXPECT_EQ(services.appOpenAds.loads, 1);
    EXPECT_FALSE(services.attribution.config) << "the build has no attribution key";
}

TEST_F(AppTest, ABrokenBuildSettingsFileIsReportedOnceAndTheGameStartsAsAReleaseBuild)
{
    // The first text is valid JSON with a string for `_dev`, the second breaks off. The good
    // `_adjust` beside the bad field is not used either, so no attribution config appears.
    for (const std::string_view broken : {R"({"_dev": "yes", "_adjust": "ab"})", "{"})
    {
        assets.Write("settings/Quillet/BuildSetting.json", broken);
        LoadScene(kOneApp);
        Step(9);
        EXPECT_TRUE(App::IsInitialized()) << broken;
        EXPECT_FALSE(Log::Accepts(LogLevel::Info)) << broken;
        EXPECT_FALSE(services.attribution.config) << broken;
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("[BuildSetting]"))) << broken;
    }
}

/// A world that has none of the game's assets.
class BareWorldTest : public WorldTest
{
protected:
    // Replaces the list of asset folders with the test's own folder, where nothing has been
    // written.
    void Configure(WorldSetup& setup) override { setup.assetFolders = {assets.Path()}; }
};

TEST_F(BareWorldTest, WithoutBuildSettingsEachWorldSaysSoOnceAndReadsAsAReleaseBuildWithoutKeys)
{
    using Quillet::BuildTools::BuildSetting;
    // Two rounds show that the error comes once per world, not once per process. Within a round
    // four reads give one error.
    for (int worldCount = 0; worldCount < 2; ++worldCount)
    {
        Restart();
        EXPECT_FALSE(BuildSetting::IS_DEV());
        EXPECT_EQ(BuildSetting::ADJUST_KEY(), "");
        EXPECT_EQ(BuildSetting::REWARDED_AD_ID(), "");
        EXPECT_FALSE(BuildSetting::PartnerLogo());
        EXPECT_THAT(TakeErrors(),
                    testing::ElementsAre(testing::HasSubstr("there is no settings/Quillet/BuildSetting")));
    }
}

TEST_F(AppTest, TheAttributionServiceStartsWithAKeyAndAWellFormedSecret)
{
    // An empty second value means that the secret is dropped. The service still has to start, with
    // the key alone. The second case covers the largest 64-bit number and a leading plus sign.
    const std::pair<const char*, std::optional<std::array<int64_t, 5>>> cases[] = {
        {"(1, 2, 3, 4, 5)", std::array<int64_t, 5>{1, 2, 3, 4, 5}},
        {"9223372036854775807,-1,0,+3,4", std::array<int64_t, 5>{INT64_MAX, -1, 0, 3, 4}},
        {"1,2,3,4", std::nullopt},
        {"1,2,3,4,5,6", std::nullopt},
        {"1,2,x,4,5", std::nullopt},
        {"1,2,,4,5", std::nullopt},
        {"9", std::nullopt},
    };
    for (const auto& [secret, parts] : cases)
    {
        WriteBuildSetting(fmt::format(R"("_dev": true, "_adjust": "ab", "_adjust_secret": "{}")", secret));
        // Without the reset, the config of the previous case would satisfy the assertion below.
        services.attribution.config.reset();
        LoadScene(kOneApp);
        Step();
        ASSERT_TRUE(services.attribution.config) << secret;
        const AttributionConfig config = services.attribution.config.value_or(AttributionConfig());
        EXPECT_EQ(config.appToken, "ab");
        // The sandbox and the more talkative log level go with `_dev` being true.
        EXPECT_EQ(config.environment, AttributionConfig::Environment::Sandbox);
        EXPECT_EQ(config.logLevel, AttributionConfig::LogLevel::Info);
        EXPECT_EQ(config.appSecret, parts) << secret;
    }

    WriteBuildSetting(R"("_adjust": "a")");
    services.attribution.config.reset();
    LoadScene(kOneApp);
    Step();
    EXPECT_FALSE(services.attribution.config) << "a one-character key is no key";
}

TEST_F(AppTest, ErrorsGoToTheCrashLogOnceEvenWhenASecondAppCameAndWent)
{
    LoadScene(R"([{"name": "App", "components": {"App": {}}}, {"name": "Second", "components": {"App": {}}}])");
    Step(2);
    // The second App is gone after two steps. Its going must neither unhook the first one's crash
    // logging nor leave a second hook behind.
    EXPECT_FALSE(Scene::Find("Second"));
    ASSERT_TRUE(Scene::Find("App"));

    Log::Warning("only a warning");
    Log::Write({LogLevel::Exception, "broken", "/Cafe/Counter"});
    Log::Error("once");
    // The warning is left out, and the object's path is added only where the log line has one.
    EXPECT_THAT(services.appAnalytics.crashLog, testing::ElementsAre("broken (in /Cafe/Counter)", "once"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(2));
}

TEST_F(AppTest, AResumeAfterMoreThanFiveSecondsTellsTheSocialSdkOnceTheStartIsDone)
{
    LoadScene(kOneApp);
    Step();
    PauseFor(60);
    // The long pause came too early and is not made up for: after the start the count is 1, not 2.
    EXPECT_EQ(services.social.activations, 0) << "not before the start is done";

    Step(10);
    EXPECT_EQ(services.social.activations, 1) << "once, by the start";
    // Exactly five seconds is not enough, the pause must be longer.
    PauseFor(5);
    EXPECT_EQ(services.social.activations, 1);
    PauseFor(5.1);
    EXPECT_EQ(services.social.activations, 2);
}

TEST_F(AppTest, TheDependencyCheckIsWaitedForAtMostFifteenSecondsAndMayAnswerLate)
{
    LoadScene(kOneApp);
    RunFor(1);
    App& app = At<App>("App");
    ASSERT_TRUE(services.appAnalytics.pending);
    EXPECT_TRUE(app.IsRoutineRunning("InitFirebase"));
    // It began in the start's twelfth frame.
    RunFor(14);
    EXPECT_TRUE(app.IsRoutineRunning("InitFirebase"));
    // Fifteen seconds have passed since the load, but fewer since the check began some frames
    // later. Another half second passes the limit.
    RunFor(0.5f);
    EXPECT_FALSE(app.IsRoutineRunning("InitFirebase"));

    // The answer comes from another thread, after the start-up object has gone.
    world.reset();
    // The callback outlives the App, so it must not touch it. The join makes sure that the answer
    // has been given before the queued log lines are delivered.
    std::thread([done = services.appAnalytics.pending] { done(3); }).join();
    Log::DeliverQueued();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("status 3")));
}

TEST_F(AppTest, ADependencyCheckThatAnswersEndsTheStart)
{
    LoadScene(kOneApp);
    RunFor(1);
    // Answers well within the limit, so the waiting routine and the start-up both end within two
    // frames.
    services.appAnalytics.pending(Quillet::Sdk::AppAnalytics::kAvailable);
    Step(2);
    EXPECT_FALSE(At<App>("App").IsRoutineRunning("InitFirebase"));
    EXPECT_FALSE(At<App>("App").IsRoutineRunning("StartUp"));
}

} // namespace

TEST_F(AppTest, AnUpdatedRemoteConfigurationReplacesOnlyTheValuesThatTheTableHas)
{
    LoadScene(kOneApp);
    while (!App::IsInitialized())
        Step();
    using Quillet::Statics::DataBase;
    using Quillet::Statics::RemoteConfig;
    // Makes sure that the row exists before its value is read through the pointer below.
    ASSERT_NE(DataBase::Get<RemoteConfig>("IS_INTERVAL"), nullptr);

    // One new value arrives in the content text and the other through the lookup by key, so both
    // ways are covered. The unknown name must not create a row.
    services.gameAnalytics.content = R"({"IS_INTERVAL": "45", "NOT_IN_THE_TABLE": "1"})";
    services.gameAnalytics.values = {{"IS_START_LV", "3"}};
    services.gameAnalytics.updated.Raise();

    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_INTERVAL")->value, "45");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("IS_START_LV")->value, "3");
    EXPECT_EQ(DataBase::Get<RemoteConfig>("NOT_IN_THE_TABLE"), nullptr);
}
