/*
 * Fakes of the outside services, for tests that need to see what the game asks of them. Creating a
 * FakeServices installs its members in the shared service registry, and destroying it empties the
 * registry, so one should live at a time. Calls are recorded in public fields, and other public
 * fields set what the fakes answer. Some callbacks run within the call, while others wait in a
 * `pending` field until the test runs them.
 */
#pragma once

#include "engine/core/enum_names.h"
#include "framework/sdk/ad_mediation.h"
#include "framework/sdk/app_analytics.h"
#include "framework/sdk/app_open_ads.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/game_analytics.h"
#include "framework/sdk/local_notifications.h"
#include "framework/sdk/services.h"
#include "framework/sdk/social_sdk.h"
#include "framework/sdk/store_review.h"

#include <fmt/format.h>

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
        // Stored as an owned string, because the view may not outlive the call.
        void TrackEvent(std::string_view token) override { tokens.emplace_back(token); }
        void TrackAdRevenue(const Quillet::Sdk::AdRevenue& revenue) override { revenues.push_back(revenue); }
        // Empty until Start is called, which lets a test tell "not started" from "started with
        // defaults". A later Start overwrites it, so reset it between cases.
        std::optional<Quillet::Sdk::AttributionConfig> config;
        std::vector<std::string> tokens;
        std::vector<Quillet::Sdk::AdRevenue> revenues;
    };

    struct Social final : Quillet::Sdk::SocialSdk
    {
        bool IsInitialized() const override { return isInitialized; }
        void Init(std::function<void()> done) override
        {
            // Set before the callback, which may ask IsInitialized at once. `done` runs within
            // this call and must not be empty.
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
        struct Logged
        {
            std::string name;
            Parameters parameters;
        };

        void LogEvent(std::string_view name, const Parameters& parameters) override
        {
            events.push_back({std::string(name), parameters});
        }
        void LogCrash(std::string_view line) override { crashLog.emplace_back(line); }
        // Keeps the callback without calling it, and a second check replaces the first. A test may
        // copy it and call it later, even from another thread.
        void CheckAndFixDependencies(std::function<void(int)> done) override { pending = std::move(done); }

        std::vector<Logged> events;
        std::vector<std::string> crashLog;
        /// Called by the test, when it likes.
        std::function<void(int)> pending;
    };

    /// Every call but those of the remote configuration is written down as a short text, "design Tutorial:Step01:Open".
    struct GameAnalytics final : Quillet::Sdk::GameAnalytics
    {
        // Takes the different enum types of the calls below and returns an owned copy of the name.
        static std::string Name(auto value) { return std::string(Engine::EnumName(value)); }

        void SetBuildFromAppVersion() override { calls.emplace_back("build from version"); }
        void Initialize() override { calls.emplace_back("initialize"); }
        void SubscribeToAdImpressions() override { calls.emplace_back("subscribe"); }
        void SetCustomDimension01(std::string_view dimension) override
        {
            calls.push_back(fmt::format("dimension {}", dimension));
        }
        // The three overloads write the same beginning and differ in the tail: nothing, the name
        // of the error, or the duration, such as "1500ms".
        void AddAdEvent(AdAction action, AdType type, std::string_view sdk, std::string_view placement) override
        {
            calls.push_back(fmt::format("ad {} {} {} {}", Name(action), Name(type), sdk, placement));
        }
        void AddAdEvent(AdAction action, AdType type, std::string_view sdk, std::string_view placement,
                        AdError error) override
        {
            calls.push_back(fmt::format("ad {} {} {} {} {}", Name(action), Name(type), sdk, placement, Name(error)));
        }
        void AddAdEvent(AdAction action, AdType type, std::string_view sdk, std::string_view placement,
                        int64_t duration) override
        {
            calls.push_back(fmt::format("ad {} {} {} {} {}ms", Name(action), Name(type), sdk, placement, duration));
        }
        void AddDesignEvent(std::string_view name, std::optional<float> value) override
        {
            // Without a value the text ends after the name. A value of 2.5 for "Shop" gives
            // "design Shop 2.5".
            calls.push_back(value ? fmt::format("design {} {}", name, *value) : fmt::format("design {}", name));
        }
        void AddResourceEvent(ResourceFlow flow, std::string_view currency, float amount, std::string_view itemType,
                              std::string_view itemId) override
        {
            // One decimal is written even for whole amounts, so 10 appears as "10.0".
            calls.push_back(fmt::format("resource {} {} {:.1f} {} {}", Name(flow), currency, amount, itemType, itemId));
        }
        void AddProgressionEvent(ProgressionStatus status, std::string_view first, std::string_view second,
                                 std::string_view third, std::optional<int> score) override
        {
            std::string call = fmt::format("progression {} {}", Name(status), first);
            // Empty parts are left out with their space. A text with one part after `first`
            // therefore does not tell whether it was the second or the third.
            for (const std::string_view more : {second, third})
                if (!more.empty())
                    call += fmt::format(" {}", more);
            // Tests for presence and not for the number, so a score of 0 is written as " score=0".
            if (score)
                call += fmt::format(" score={}", *score);
            calls.push_back(std::move(call));
        }
        void StartTimer(std::string_view name) override { calls.push_back(fmt::format("start timer {}", name)); }
        int64_t StopTimer(std::string_view name) override
        {
            calls.push_back(fmt::format("stop timer {}", name));
            // The same preset number for whatever timer is named, started or not.
            return timerMillis;
        }
        void PauseTimer(std::string_view name) override { calls.push_back(fmt::format("pause timer {}", name)); }
        void ResumeTimer(std::string_view name) override { calls.push_back(fmt::format("resume timer {}", name)); }

        // Hands out the event itself, so a test that raises `updated` reaches those who subscribed
        // here.
        Engine::Event<>& RemoteConfigsUpdated() override { return updated; }
        std::string GetRemoteConfigsContentAsString() const override { return content; }
        std::optional<std::string> GetRemoteConfigsValueAsString(std::string_view key) const override
        {
            // The map has no lookup by string view, so the key is copied into a string.
            const auto found = values.find(std::string(key));
            // A missing key gives no value, which differs from a key stored with empty text.
            return found == values.end() ? std::nullopt : std::optional(found->second);
        }

        Engine::Event<> updated;
        // An empty JSON object, so that code which parses the content gets valid input by default.
        std::string content = "{}";
        std::map<std::string, std::string> values;
        std::vector<std::string> calls;
        int64_t timerMillis = 0;
    };

    /// Up at once; every ad is ready while `isReady` holds, and shows nothing.
    struct Ads final : Quillet::Sdk::AdMediation
    {
        // Kept without ownership. It may be null, which InitializeSdk checks for.
        void SetListener(Quillet::Sdk::AdMediationListener* given) override { listener = given; }
        void SetSdkKey(const std::string& /*key*/) override {}
        void InitializeSdk() override
        {
            ++inits;
            // The listener hears of it before InitializeSdk returns, and only if it was set
            // beforehand.
            if (listener)
                listener->OnSdkInitialized();
        }
        void SetVerboseLogging(bool /*verbose*/) override {}
        void SetPrivacy(bool /*consent*/, bool /*ageRestricted*/, bool /*doNotSell*/) override {}
        void ShowMediationDebugger() override {}
        void Load(Quillet::Sdk::AdFormat /*format*/, const std::string& /*adUnitId*/) override {}
        bool IsReady(Quillet::Sdk::AdFormat /*format*/, const std::string& /*adUnitId*/) const override
        {
            // One switch for all formats and ad units.
            return isReady;
        }
        // No listener call follows, so a test that needs the ad to end has to call `listener`
        // itself.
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
            // Raises none of the events it is given.
            void Show(Quillet::Sdk::AppOpenAdEvents /*events*/) override {}
        };

        void Load(const std::string& /*adUnitId*/, Loaded done) override
        {
            // Counts the request whether or not it is answered.
            ++loads;
            // The callback runs before Load returns. With `isAvailable` off it is not called at
            // all, not even with an error text.
            if (isAvailable && done)
                done(std::make_shared<Ad>(), "");
        }
        int loads = 0;
        bool isAvailable = true;
    };

    struct Notifications final : Quillet::Sdk::LocalNotifications
    {
        void RegisterChannel(const Channel& channel) override { channels.push_back(channel); }
        // The three cancelling calls share one counter.
        void CancelAllDisplayed() override { ++cancels; }
        void CancelAllScheduled() override { ++cancels; }
        void CancelAll() override
        {
            ++cancels;
            // Only this call empties the titles. The initial "left over" entry is there to show
            // whether it was made before new ones were sent.
            scheduled.clear();
        }
        void SendNotification(const Notification& notification, std::string_view channelId) override
        {
            // The title goes into the list that CancelAll clears, the whole notification into
            // `sent`, which keeps its entries.
            scheduled.push_back(notification.title);
            sent.push_back({notification, std::string(channelId)});
        }
        /// Titles.
        std::vector<std::string> scheduled{"left over"};
        std::vector<std::pair<Notification, std::string>> sent;
        std::vector<Channel> channels;
        int cancels = 0;
    };

    /// Answers when the test calls `Answer`.
    struct Review final : Quillet::Sdk::StoreReview
    {
        void RequestReviewFlow(std::function<void(ErrorCode, const ReviewInfo&)> done) override
        {
            ++requests;
            // `requestError` is read when the answer is given, not when the request is made, so a
            // test can set it in between. One slot serves both steps, so an unanswered request is
            // lost when the next call comes.
            pending = [this, done = std::move(done)] { done(requestError, ReviewInfo{"granted"}); };
        }
        void LaunchReviewFlow(const ReviewInfo& info, std::function<void(ErrorCode)> done) override
        {
            // Holds "granted" if the caller passed on the info from its request.
            launched.push_back(info.id);
            pending = [this, done = std::move(done)] { done(launchError); };
        }
        void Answer()
        {
            std::function<void()> answer;
            // Taken out before it runs, because the callback may launch the review and so fill
            // `pending` again. Run in place, the function would be replaced while it executes. The
            // next Answer then serves the launch, and with nothing pending it does nothing.
            answer.swap(pending);
            if (answer)
                answer();
        }

        ErrorCode requestError = ErrorCode::NoError;
        ErrorCode launchError = ErrorCode::NoError;
        int requests = 0;
        std::vector<std::string> launched;
        std::function<void()> pending;
    };

    // The members are built before this body runs, although they are declared further down, so the
    // registry gets pointers to finished objects.
    FakeServices()
    {
        Quillet::Sdk::Services::Install(
            {&attribution, &social, &appAnalytics, &gameAnalytics, &ads, &appOpenAds, &notifications, &review});
    }
    // The body of a destructor runs before the members go, so the registry is emptied while its
    // pointers are still good.
    ~FakeServices() { Quillet::Sdk::Services::Install({}); }
    // A copy would not be the installed object, and destroying it would still empty the registry.
    FakeServices(const FakeServices&) = delete;
    FakeServices& operator=(const FakeServices&) = delete;

    Attribution attribution;
    Social social;
    AppAnalytics appAnalytics;
    GameAnalytics gameAnalytics;
    Ads ads;
    AppOpenAds appOpenAds;
    Notifications notifications;
    Review review;
};
