#pragma once

#include "framework/sdk/ad_mediation.h"
#include "framework/sdk/app_analytics.h"
#include "framework/sdk/app_open_ads.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/game_analytics.h"
#include "framework/sdk/local_notifications.h"
#include "framework/sdk/services.h"
#include "framework/sdk/social_sdk.h"

#include <map>
#include <optional>
#include <string>
#include <vector>

/// Outside services that record what they are asked, and answer when the test says so.
struct FakeServices
{
    struct Attribution final : Quillet::Sdk::AttributionService
    {
        void Start(const Quillet::Sdk::AttributionConfig& given) override { config = given; }
        void TrackAdRevenue(const Quillet::Sdk::AdRevenue& revenue) override { revenues.push_back(revenue); }
        std::optional<Quillet::Sdk::AttributionConfig> config;
        std::vector<Quillet::Sdk::AdRevenue> revenues;
    };

    struct Social final : Quillet::Sdk::SocialSdk
    {
        bool IsInitialized() const override { return isInitialized; }
        void Init(std::function<void()> done) override
        {
            isInitialized = true;
            done();
        }
        void ActivateApp() override { ++activations; }
        void SetAdvertiserTrackingEnabled(bool enabled) override { isTracking = enabled; }

        bool isInitialized = false;
        bool isTracking = false;
        int activations = 0;
    };

    struct AppAnalytics final : Quillet::Sdk::AppAnalytics
    {
        void LogCrash(std::string_view line) override { crashLog.emplace_back(line); }
        void CheckAndFixDependencies(std::function<void(int)> done) override { pending = std::move(done); }

        std::vector<std::string> crashLog;
        /// Called by the test, when it likes.
        std::function<void(int)> pending;
    };

    struct GameAnalytics final : Quillet::Sdk::GameAnalytics
    {
        Engine::Event<>& RemoteConfigsUpdated() override { return updated; }
        std::string GetRemoteConfigsContentAsString() const override { return content; }
        std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const override
        {
            const auto found = values.find(std::string(key));
            return found == values.end() ? std::nullopt : std::optional(found->second);
        }

        Engine::Event<> updated;
        std::string content = "{}";
        std::map<std::string, std::string> values;
    };

    /// Up at once; every ad is ready while `isReady` holds, and shows nothing.
    struct Ads final : Quillet::Sdk::AdMediation
    {
        void SetListener(Quillet::Sdk::AdMediationListener* given) override { listener = given; }
        void SetSdkKey(const std::string& /*key*/) override {}
        void InitializeSdk() override
        {
            ++inits;
            if (listener)
                listener->OnSdkInitialized();
        }
        void SetVerboseLogging(bool /*verbose*/) override {}
        void SetPrivacy(bool /*consent*/, bool /*ageRestricted*/, bool /*doNotSell*/) override {}
        void ShowMediationDebugger() override {}
        void Load(Quillet::Sdk::AdFormat /*format*/, const std::string& /*adUnitId*/) override {}
        bool IsReady(Quillet::Sdk::AdFormat /*format*/, const std::string& /*adUnitId*/) const override
        {
            return isReady;
        }
        void Show(Quillet::Sdk::AdFormat /*format*/, const std::string& /*adUnitId*/,
                  const std::string& /*placement*/) override
        {
        }
        void CreateBanner(const std::string& /*adUnitId*/, Quillet::Sdk::BannerPlace /*place*/) override {}
        void SetBannerBackgroundColor(const std::string& /*adUnitId*/, Engine::Color /*color*/) override {}
        void ShowBanner(const std::string& /*adUnitId*/) override {}
        void HideBanner(const std::string& /*adUnitId*/) override {}
        void DestroyBanner(const std::string& /*adUnitId*/) override {}

        Quillet::Sdk::AdMediationListener* listener = nullptr;
        int inits = 0;
        bool isReady = true;
    };

    /// Loads at once while `isAvailable` holds, and never otherwise.
    struct AppOpenAds final : Quillet::Sdk::AppOpenAds
    {
        struct Ad final : Quillet::Sdk::AppOpenAd
        {
            void Show(Quillet::Sdk::AppOpenAdEvents /*events*/) override {}
        };

        void Load(const std::string& /*adUnitId*/, Loaded done) override
        {
            ++loads;
            if (isAvailable && done)
                done(std::make_shared<Ad>(), "");
        }
        int loads = 0;
        bool isAvailable = true;
    };

    struct Notifications final : Quillet::Sdk::LocalNotifications
    {
        void CancelAll() override { scheduled.clear(); }
        void Schedule(const std::string& title, const std::string&, Engine::LocalTime) override
        {
            scheduled.push_back(title);
        }
        std::vector<std::string> scheduled{"left over"};
    };

    FakeServices()
    {
        Quillet::Sdk::Services::Install(
            {&attribution, &social, &appAnalytics, &gameAnalytics, &ads, &appOpenAds, &notifications});
    }
    ~FakeServices() { Quillet::Sdk::Services::Install({}); }
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Attribution attribution;
    Social social;
    AppAnalytics appAnalytics;
    GameAnalytics gameAnalytics;
    Ads ads;
    AppOpenAds appOpenAds;
    Notifications notifications;
};
