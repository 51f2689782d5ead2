#pragma once

#include "engine/assets/data_node.h"
#include "framework/sdk/ad_mediation.h"
#include "framework/sdk/app_analytics.h"
#include "framework/sdk/app_open_ads.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/game_analytics.h"
#include "framework/sdk/local_notifications.h"
#include "framework/sdk/services.h"
#include "framework/sdk/social_sdk.h"
#include "framework/sdk/store_review.h"
#include "platform/services/event_file.h"
#include "platform/services/house_ad_network.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Platform
{

// The outside services as this machine has them: nothing leaves the machine. Those that report write each call to
// the event file in the data folder; each does what its caller can see (it starts, completes, answers) itself. The
// ads are the house's own (house_ad_network.h).

class StandInAttribution final : public Quillet::Sdk::AttributionService
{
public:
    explicit StandInAttribution(EventFile& events) : _events(events) {}

    /// The token and the secret are not written down.
    void Start(const Quillet::Sdk::AttributionConfig& config) override;
    void TrackEvent(std::string_view token) override;
    void TrackAdRevenue(const Quillet::Sdk::AdRevenue& revenue) override;

    const std::optional<Quillet::Sdk::AttributionConfig>& Config() const { return _config; }
    const std::vector<Quillet::Sdk::AdRevenue>& Revenues() const { return _revenues; }

private:
    EventFile& _events;
    std::optional<Quillet::Sdk::AttributionConfig> _config;
    std::vector<Quillet::Sdk::AdRevenue> _revenues;
};

class StandInSocial final : public Quillet::Sdk::SocialSdk
{
public:
    explicit StandInSocial(EventFile& events) : _events(events) {}

    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override;
    void SetAdvertiserTrackingEnabled(bool enabled) override;

    int Activations() const { return _activations; }

private:
    EventFile& _events;
    bool _isInitialized = false;
    int _activations = 0;
};

class StandInAppAnalytics final : public Quillet::Sdk::AppAnalytics
{
public:
    explicit StandInAppAnalytics(EventFile& events) : _events(events) {}
    ~StandInAppAnalytics() override;
    StandInAppAnalytics(const StandInAppAnalytics&) = delete;
    StandInAppAnalytics& operator=(const StandInAppAnalytics&) = delete;

    void LogEvent(std::string_view name, const Parameters& parameters) override;
    void LogCrash(std::string_view line) override;
    /// Answers from a thread of its own, as the real check does.
    void CheckAndFixDependencies(std::function<void(int status)> done) override;

private:
    EventFile& _events;
    std::vector<std::thread> _checks;
};

/// Its remote configuration is "remote_config.json" in the data folder, when there is one; it arrives a moment after
/// the service starts.
class StandInGameAnalytics final : public Quillet::Sdk::GameAnalytics
{
public:
    static constexpr std::string_view kRemoteConfigName = "remote_config.json";
    /// How long the remote configuration takes to arrive.
    static constexpr double kArrivalSeconds = 1;

    StandInGameAnalytics(EventFile& events, std::filesystem::path dataFolder)
        : _events(events),
          _dataFolder(std::move(dataFolder))
    {
    }

    void SetBuildFromAppVersion() override;
    void Initialize() override;
    void SubscribeToAdImpressions() override;
    void SetCustomDimension01(std::string_view dimension) override;

    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement) override;
    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
                    AdError error) override;
    void AddAdEvent(AdAction action, AdType type, std::string_view sdkName, std::string_view placement,
                    int64_t duration) override;
    void AddDesignEvent(std::string_view name, std::optional<float> value) override;
    void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                          std::string_view itemId) override;
    void AddProgressionEvent(ProgressionStatus status, std::string_view progression01, std::string_view progression02,
                             std::string_view progression03, std::optional<int> score) override;

    void StartTimer(std::string_view name) override;
    int64_t StopTimer(std::string_view name) override;
    void PauseTimer(std::string_view name) override;
    void ResumeTimer(std::string_view name) override;

    Engine::Event<>& RemoteConfigsUpdated() override { return _updated; }
    std::string GetRemoteConfigsContentAsString() const override { return _remoteConfig.dump(); }
    std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const override;

    /// Once per frame, on the main thread: the remote configuration arrives when its time has come.
    void AfterFrame();

private:
    struct Timer
    {
        int64_t runMillis = 0;
        std::optional<Engine::LocalTime> runningSince;
    };

    void ReadRemoteConfig();
    int64_t MillisOf(const Timer& timer) const;

    EventFile& _events;
    std::filesystem::path _dataFolder;
    Engine::Event<> _updated;
    Engine::Json _remoteConfig = Engine::Json::object();
    std::optional<Engine::LocalTime> _remoteConfigDue;
    std::map<std::string, Timer, std::less<>> _timers;
};

/// There is no system tray here: the notifications are written down and kept, and never shown.
class StandInNotifications final : public Quillet::Sdk::LocalNotifications
{
public:
    struct Scheduled
    {
        Notification notification;
        std::string channelId;
    };

    explicit StandInNotifications(EventFile& events) : _events(events) {}

    void RegisterChannel(const Channel& channel) override;
    void CancelAllDisplayed() override;
    void CancelAllScheduled() override;
    void CancelAll() override;
    void SendNotification(const Notification& notification, std::string_view channelId) override;

    const std::vector<Scheduled>& All() const { return _scheduled; }

private:
    EventFile& _events;
    std::map<std::string, Channel, std::less<>> _channels;
    std::vector<Scheduled> _scheduled;
};

/// A store that grants every request and launches every flow, answering in the next frame; no dialog is shown.
class StandInStoreReview final : public Quillet::Sdk::StoreReview
{
public:
    explicit StandInStoreReview(EventFile& events) : _events(events) {}

    void RequestReviewFlow(std::function<void(ErrorCode error, const ReviewInfo& info)> done) override;
    void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ErrorCode error)> done) override;

    /// Once per frame, on the main thread: gives the answers that are due.
    void AfterFrame();

private:
    EventFile& _events;
    std::vector<std::function<void()>> _answers;
    int _requests = 0;
};

/// One of each, writing to the data folder.
struct StandInServices
{
    explicit StandInServices(const std::filesystem::path& dataFolder);

    Quillet::Sdk::Services Pointers();
    /// Times the event lines by the game's clock, which must outlive them.
    void SetClock(const Engine::WallClock& clock) { events.SetClock(&clock); }
    /// Once per frame, on the main thread, after the world's frame.
    void AfterFrame();

    EventFile events;
    StandInAttribution attribution;
    StandInSocial social;
    StandInAppAnalytics appAnalytics;
    StandInGameAnalytics gameAnalytics;
    HouseAdNetwork ads;
    HouseAppOpenAds appOpenAds{ads};
    StandInNotifications notifications;
    StandInStoreReview review;
};

} // namespace Platform
