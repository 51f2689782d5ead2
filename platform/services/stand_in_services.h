#pragma once

#include "framework/sdk/ad_mediation.h"
#include "framework/sdk/app_analytics.h"
#include "framework/sdk/app_open_ads.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/game_analytics.h"
#include "framework/sdk/local_notifications.h"
#include "framework/sdk/services.h"
#include "framework/sdk/social_sdk.h"
#include "platform/services/house_ad_network.h"

#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Platform
{

// The outside services as this machine has them: there is no network to report to and no system tray; the ads are
// the house's own (house_ad_network.h).
// Each does what its caller can see (it starts, completes, has its ads at once) and keeps the rest in memory.

class StandInAttribution final : public Quillet::Sdk::AttributionService
{
public:
    void Start(const Quillet::Sdk::AttributionConfig& config) override { _config = config; }
    void TrackAdRevenue(const Quillet::Sdk::AdRevenue& revenue) override { _revenues.push_back(revenue); }

    const std::optional<Quillet::Sdk::AttributionConfig>& Config() const { return _config; }
    const std::vector<Quillet::Sdk::AdRevenue>& Revenues() const { return _revenues; }

private:
    std::optional<Quillet::Sdk::AttributionConfig> _config;
    std::vector<Quillet::Sdk::AdRevenue> _revenues;
};

class StandInSocial final : public Quillet::Sdk::SocialSdk
{
public:
    bool IsInitialized() const override { return _isInitialized; }
    void Init(std::function<void()> done) override;
    void ActivateApp() override { ++_activations; }
    void SetAdvertiserTrackingEnabled(bool enabled) override { _isTrackingEnabled = enabled; }

    int Activations() const { return _activations; }

private:
    bool _isInitialized = false;
    bool _isTrackingEnabled = false;
    int _activations = 0;
};

class StandInAppAnalytics final : public Quillet::Sdk::AppAnalytics
{
public:
    /// The most crash-log lines kept; the oldest go first.
    static constexpr size_t kKeptLines = 64;

    ~StandInAppAnalytics() override;

    void LogCrash(std::string_view line) override;
    /// Answers from a thread of its own, as the real check does.
    void CheckAndFixDependencies(std::function<void(int status)> done) override;

    const std::vector<std::string>& CrashLog() const { return _crashLog; }

private:
    std::vector<std::string> _crashLog;
    std::vector<std::thread> _checks;
};

class StandInGameAnalytics final : public Quillet::Sdk::GameAnalytics
{
public:
    /// Never raised: there is no remote configuration to be had here.
    Engine::Event<>& RemoteConfigsUpdated() override { return _updated; }
    std::string GetRemoteConfigsContentAsString() const override { return "{}"; }
    std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view /*key*/) const override { return {}; }

private:
    Engine::Event<> _updated;
};

class StandInNotifications final : public Quillet::Sdk::LocalNotifications
{
public:
    struct Scheduled
    {
        std::string title;
        std::string text;
        Engine::LocalTime when;
    };

    void CancelAll() override { _scheduled.clear(); }
    void Schedule(const std::string& title, const std::string& text, Engine::LocalTime when) override
    {
        _scheduled.push_back({title, text, when});
    }

    const std::vector<Scheduled>& All() const { return _scheduled; }

private:
    std::vector<Scheduled> _scheduled;
};

/// One of each.
struct StandInServices
{
    Quillet::Sdk::Services Pointers();

    StandInAttribution attribution;
    StandInSocial social;
    StandInAppAnalytics appAnalytics;
    StandInGameAnalytics gameAnalytics;
    HouseAdNetwork ads;
    HouseAppOpenAds appOpenAds{ads};
    StandInNotifications notifications;
};

} // namespace Platform
