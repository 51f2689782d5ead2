/*
 * Runs the framework's start as one routine spread over many frames, and reacts to logged errors
 * and long pauses. Awake claims the singleton and subscribes to the log, then Start launches
 * StartUp, which works through its steps in order and sets the flag behind IsInitialized. Loading
 * the open ad and checking the analytics dependencies follow that flag, so the game does not wait
 * for them. Slow work is awaited by polling a flag or a state once a frame. Outside services may
 * be absent, so their pointers are tested before use.
 */
#include "framework/core/app.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/core/time.h"
#include "engine/device/device.h"
#include "engine/device/screen.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/app_open_ad_manager.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/audio/audio_manager.h"
#include "framework/core/build_setting.h"
#include "framework/core/mobile_notification_register.h"
#include "framework/core/slack_logger.h"
#include "framework/core/user.h"
#include "framework/sdk/app_analytics.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/game_analytics.h"
#include "framework/sdk/services.h"
#include "framework/sdk/social_sdk.h"
#include "framework/statics/data_base.h"
#include "framework/statics/helper.h"
#include "framework/statics/remote_config_listener.h"

#include <atomic>
#include <charconv>

namespace Quillet::Core
{
namespace
{

using BuildTools::BuildSetting;
using Engine::NextFrame;

constexpr int kFramesPerSecond = 60;
constexpr int kSfxPoolingCount = 64;
constexpr int kAutoClearCondition = 64;
constexpr int kAutoClearTargetCount = 32;
/// A key or a secret shorter than this counts as none.
constexpr size_t kShortestKey = 2;

Engine::Ref<App> singleton;
/// The social SDK is brought up once a process, whichever start-up object does it.
bool initFB = false;
const Engine::RunState forgetSocialStart([] { initFB = false; });
// A release build's start keeps the log to errors for its run; the next run starts with the log open, as a new
// process does.
const Engine::RunState forgetLogLevel([] { Engine::Log::SetLevel(Engine::LogLevel::Info); });

/// The game analytics service's remote configuration, as the table of remote values reads it.
class RemoteValues final : public Statics::RemoteConfigSource
{
public:
    explicit RemoteValues(const Sdk::GameAnalytics& service) : _service(service) {}

    std::string GetRemoteConfigsContentAsString() const override { return _service.GetRemoteConfigsContentAsString(); }
    std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const override
    {
        return _service.GetRemoteConfigsValueAsString(key);
    }

private:
    // Held by reference, so the service must outlive this object; StartUp makes a new one for each
    // update.
    const Sdk::GameAnalytics& _service;
};

const Sdk::Services& Services()
{
    return Sdk::Services::Current();
}

/// What the dependency check's completion writes, perhaps on another thread and perhaps after the start has gone on
/// without it: so it is shared, and outlives whichever side ends first.
struct DependencyCheck
{
    std::atomic<bool> isWaiting{true};
    std::atomic<bool> isSuccess{false};
};

/// "id, info1, info2, info3, info4", with or without spaces and brackets; empty unless all five are whole numbers.
std::optional<std::array<int64_t, 5>> ParseAppSecret(std::string_view text)
{
    // Spaces and round brackets are dropped wherever they stand: "(1, 20, 3, 4, 5)" becomes
    // "1,20,3,4,5".
    std::string kept;
    for (const char character : text)
        if (character != ' ' && character != '(' && character != ')')
            kept += character;

    std::array<int64_t, 5> parts{};
    std::string_view rest = kept;
    for (size_t i = 0; i < parts.size(); ++i)
    {
        const size_t comma = rest.find(',');
        std::string_view part = rest.substr(0, comma);
        // `from_chars` accepts a minus sign but no plus, so one leading plus is taken off here.
        if (part.starts_with('+'))
            part.remove_prefix(1);
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), parts[i]);
        // `from_chars` stops quietly at the first character that is no digit, so "12a" is caught
        // only by comparing `end`. A number too large for 64 bits comes back as an error.
        if (part.empty() || error != std::errc() || end != part.data() + part.size())
            return std::nullopt;
        const bool isLast = i + 1 == parts.size();
        // A comma must follow each part but the last. Four numbers fail at the fourth, which has
        // no comma after it, and six fail at the fifth, which has one.
        if (isLast != (comma == std::string_view::npos))
            return std::nullopt;
        rest = isLast ? std::string_view() : rest.substr(comma + 1);
    }
    return parts;
}

} // namespace

App::App() = default;
App::~App() = default;

bool App::IsInitialized()
{
    return singleton && singleton->_isInitialized;
}

Engine::RoutineHandle App::Coroutine(Engine::Routine routine)
{
    // Without a start-up object the routine is dropped, and the caller gets a null handle.
    return singleton ? singleton->StartRoutine(std::move(routine)) : nullptr;
}

void App::CancelCoroutine(Engine::RoutineHandle handle)
{
    if (singleton)
        singleton->StopRoutine(handle);
}

void App::RegistDontDestroy()
{
    if (!singleton)
        return;
    singleton->Owner().SetActive(true);
    singleton->Owner().MakePersistent();
}

void App::Awake()
{
    User::Init();
    if (!BuildSetting::IS_DEV())
        Engine::Log::SetLevel(Engine::LogLevel::Error);
    _isInitialized = false;
    Engine::Screen::SetTargetFrameRate(kFramesPerSecond);

    // The first object to wake claims the singleton. A later one destroys its owner, and the test
    // in Start keeps it from running StartUp again.
    if (!singleton)
        singleton = this;
    else if (singleton.Get() != this)
        Owner().Destroy();
    InitErrorSender();
}

void App::Start()
{
    // A second start-up object goes at the end of its first frame, which may come after this.
    if (singleton.Get() == this)
        StartRoutine("StartUp", StartUp());
}

void App::OnDestroy()
{
    // The subscription would end with this object anyway; the log must not call one that is on its way out.
    Engine::Log::Written().Unsubscribe(*this);
}

void App::InitErrorSender()
{
    // Only a development build gets a remote logger, which is why LogMessageReceiver tests
    // `_slack` first.
    if (BuildSetting::IS_DEV())
    {
        const Engine::DeviceFacts& device = Engine::Device::Facts();
        _slack = std::make_unique<SlackLogger>(*this);
        _slack->SetupAdditionalData("Device Name", device.name);
        _slack->SetupAdditionalData("Device Model", device.model);
        _slack->SetupAdditionalData("Operating System", device.operatingSystem);
    }
    Engine::Log::Written().Subscribe(*this, [this](const Engine::LogLine& line) { LogMessageReceiver(line); });
}

void App::LogMessageReceiver(const Engine::LogLine& line) const
{
    if (line.level != Engine::LogLevel::Error && line.level != Engine::LogLevel::Exception)
        return;
    // The log's own form of the place where it happened stands for the stack.
    const std::string stackTrace = line.origin.empty() ? "" : " (in " + line.origin + ")";
    // An error "No table" with the origin "Load" arrives here as the single text "No table (in
    // Load)"; the remote logger gets message and place separately.
    if (Sdk::AppAnalytics* analytics = Services().appAnalytics)
        analytics->LogCrash(line.message + stackTrace);
    if (_slack)
        _slack->SendToRemote(line.message, stackTrace);
}

void App::StartAttribution() const
{
    Sdk::AttributionService* attribution = Services().attribution;
    if (!attribution)
        return;
    const bool isDev = BuildSetting::IS_DEV();
    Sdk::AttributionConfig config{.appToken = BuildSetting::ADJUST_KEY()};
    config.environment =
        isDev ? Sdk::AttributionConfig::Environment::Sandbox : Sdk::AttributionConfig::Environment::Production;
    config.logLevel = isDev ? Sdk::AttributionConfig::LogLevel::Info : Sdk::AttributionConfig::LogLevel::Error;
    config.sendInBackground = false;
    config.eventBuffering = false;
    config.launchDeferredDeeplink = true;
    // A secret that is missing, too short or unreadable leaves `appSecret` without a value, and
    // the service is started all the same.
    if (const std::string& secret = BuildSetting::ADJUST_SECRET(); secret.size() >= kShortestKey)
        config.appSecret = ParseAppSecret(secret);
    attribution->Start(config);
}

// The steps run strictly one after another, so a wait in one of them, such as the table load,
// holds back all that follow and with them `_isInitialized`.
Engine::Routine App::StartUp()
{
    Owner().MakePersistent();
    if (BuildSetting::ADJUST_KEY().size() >= kShortestKey)
        StartAttribution();
    co_await NextFrame();

    // `exchange` sets the flag and returns its old value, so a second pass skips the block. The
    // flag is set even when there is no social SDK.
    if (!std::exchange(initFB, true))
    {
        if (Sdk::SocialSdk* social = Services().social)
        {
            // Activation comes after initialization: at once if the SDK is already up, otherwise
            // from the completion of Init, which the start does not wait for. That callback
            // captures the service and not this object, so it does not depend on the object's
            // lifetime.
            if (social->IsInitialized())
                social->ActivateApp();
            else
                social->Init([social] { social->ActivateApp(); });
        }
    }
    co_await NextFrame();

    if (std::unique_ptr<Statics::IParser> parser = Statics::Helper::CreateParser("Quillet.Statics.Parser"))
    {
        // Set before Load, as the completion may run inside that call. Setting it afterwards would
        // overwrite the cleared flag, and the wait below would never end.
        _isLoadingTables = true;
        Statics::Helper::Init(std::move(parser));
        Statics::Helper::Load([this](bool isSuccess) {
            // Cleared on failure as well, so that the start goes on; the tables are then just not
            // marked as initialized.
            _isLoadingTables = false;
            if (isSuccess)
                Statics::DataBase::SetInitialized();
        });
    }
    else
    {
        Engine::Log::Error("Quillet.Statics.Parser is null");
    }
    // Skipped when the load has already finished or there was no parser. The wait has no time
    // limit, unlike the one in InitFirebase.
    if (_isLoadingTables)
    {
        co_await NextFrame();
        while (_isLoadingTables)
            co_await NextFrame();
    }
    Audio::AudioManager::Init(kSfxPoolingCount, kAutoClearCondition, kAutoClearTargetCount);
    co_await NextFrame();

    Ads::AdManager::Init();
    co_await NextFrame();

    if (Sdk::SocialSdk* social = Services().social)
        social->SetAdvertiserTrackingEnabled(true);
    co_await NextFrame();

    co_await NextFrame();

    AnalyticsV2::AnalyticsSender::Init();
    co_await NextFrame();

    if (Sdk::GameAnalytics* gameAnalytics = Services().gameAnalytics)
    {
        Engine::Log::Info("The remote configuration's listener is registered");
        gameAnalytics->RemoteConfigsUpdated().Subscribe(*this, [gameAnalytics] {
            const RemoteValues values(*gameAnalytics);
            Statics::RemoteConfigListener::OnRemoteConfigsUpdated(values);
        });
    }
    MobileNotificationRegister::Initilize();
    // Registration has to follow a finished initialization. This wait has no time limit either, so
    // the game opens only once the notifications are ready.
    if (!MobileNotificationRegister::isInitialized())
    {
        co_await NextFrame();
        while (!MobileNotificationRegister::isInitialized())
            co_await NextFrame();
    }
    MobileNotificationRegister::RegistMobileNotification();
    co_await NextFrame();

    // From here on IsInitialized is true and OnPause starts to act on long pauses. A step that the
    // game relies on from its first moment belongs above this line.
    _isInitialized = true;
    co_await NextFrame();

    // Loaded for a later opening of the game; none is shown at start.
    Ads::AppOpenAdManager::LoadAd();
    co_await NextFrame();

    co_await StartRoutine("InitFirebase", InitFirebase());
}

Engine::Routine App::InitFirebase()
{
    // The callback captures its own share of this and nothing of the App, so it can still write
    // after the routine has given up.
    const auto check = std::make_shared<DependencyCheck>();
    float secondsLeft = kDependencyCheckSeconds;
    if (Sdk::AppAnalytics* analytics = Services().appAnalytics)
        analytics->CheckAndFixDependencies([check](int status) {
            if (status == Sdk::AppAnalytics::kAvailable)
                check->isSuccess = true;
            else
                Engine::Log::Error("The app analytics service lacks what it needs on this device (status {})", status);
            // Cleared last, so that whoever sees the waiting over also finds `isSuccess` final.
            check->isWaiting = false;
        });
    else
        check->isWaiting = false;

    while (check->isWaiting)
    {
        // Counted down by each frame's time: at 60 frames a second, 15 seconds take about 900
        // turns. When time runs out the routine simply ends, and the start is complete without an
        // answer.
        secondsLeft -= Engine::Time::Delta();
        if (secondsLeft < 0)
            co_return;
        co_await NextFrame();
    }
    co_await NextFrame();
}

void App::OnPause(bool isPaused)
{
    if (isPaused)
    {
        _pausedTime = Engine::Time::Local();
        return;
    }
    const double seconds = std::chrono::duration<double>(Engine::Time::Local() - _pausedTime).count();
    // A resume after 4 seconds does nothing, one after 60 reactivates the social SDK, and one
    // after 120 may also ask for an interstitial. Until the start is complete, a resume of any
    // length is ignored.
    if (seconds <= kReactivateSeconds || !_isInitialized)
        return;
    // If the Init begun in StartUp is still under way, activation is left to its completion.
    if (Sdk::SocialSdk* social = Services().social; social && social->IsInitialized())
        social->ActivateApp();
    if (Ads::AdManager::EnablePauseAd() && seconds > kPauseAdSeconds)
    {
        AnalyticsV2::AnalyticsSender::AdsInterstitialEvent().Prompt("paused");
        Ads::AdManager::ShowInterstitialByCondition(nullptr, "paused");
    }
}

} // namespace Quillet::Core
