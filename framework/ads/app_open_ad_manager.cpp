/*
 * Keeps at most one loaded app open ad and shows it on request. Loading stores the ad when the SDK
 * answers; showing hands the SDK a set of event handlers that log, report revenue and, once the ad
 * is closed or fails to present, drop it and load the next. The held ad and the showing flag
 * decide together whether a request goes through.
 */
#include "framework/ads/app_open_ad_manager.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/core/build_setting.h"
#include "framework/sdk/app_open_ads.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/services.h"

namespace Quillet::Ads
{

namespace
{

AppOpenAdManager instance;
// Assigns over the same object, so the `this` that the handlers captured stays valid.
const Engine::RunState forgetAd([] { instance = {}; });

} // namespace

AppOpenAdManager& AppOpenAdManager::Instance()
{
    return instance;
}

const std::string& AppOpenAdManager::AD_UNIT_ID()
{
    return BuildTools::BuildSetting::APPOPEN_AD_ID();
}

void AppOpenAdManager::Load()
{
    Sdk::AppOpenAds* sdk = Sdk::Services::Current().appOpenAds;
    if (!sdk)
        return;
    sdk->Load(AD_UNIT_ID(), [this](std::shared_ptr<Sdk::AppOpenAd> loaded, const std::string& error) {
        // An error text or a missing ad both count as failure, and the ad held before, if there is
        // one, is kept.
        if (!error.empty() || !loaded)
        {
            Engine::Log::Info("Failed to load the ad. (reason: {0})", error);
            return;
        }
        _ad = std::move(loaded);
    });
}

void AppOpenAdManager::ShowIfAvailable()
{
    if (!_ad || _isShowingAd)
        return;
    Sdk::AppOpenAdEvents events;
    events.presented = [this] {
        Engine::Log::Info("Displayed app open ad");
        _isShowingAd = true;
    };
    events.impressionRecorded = [] { Engine::Log::Info("Recorded ad impression"); };
    events.dismissed = [this] {
        Engine::Log::Info("Closed app open ad");
        // Dropped before loading again: a load answered at once would otherwise have its new ad
        // thrown away here.
        _ad.reset();
        _isShowingAd = false;
        Load();
    };
    events.failedToPresent = [this](const std::string& message) {
        Engine::Log::Info("Failed to present the ad (reason: {0})", message);
        _ad.reset();
        _isShowingAd = false;
        Load();
    };
    events.paid = [](const std::string& currencyCode, int64_t valueMicros) {
        Engine::Log::Info("Received paid event. (currency: {0}, value: {1}", currencyCode, valueMicros);
        // The value comes in millionths of the currency: 1250000 becomes 1.25.
        if (Sdk::AttributionService* attribution = Sdk::Services::Current().attribution)
            attribution->TrackAdRevenue({.source = "admob_sdk",
                                         .revenue = static_cast<double>(static_cast<float>(valueMicros) / 1000000.0f),
                                         .currency = currencyCode,
                                         .adNetwork = "ADMOB",
                                         .placement = "APP_OPEN"});
    };
    // Shown at once: what the ad tells may come inside this call, and the ad may be dropped by it.
    const std::shared_ptr<Sdk::AppOpenAd> shown = _ad;
    // Raised before the call, without waiting for `presented`, so that a second request made
    // meanwhile is turned away.
    _isShowingAd = true;
    shown->Show(std::move(events));
}

} // namespace Quillet::Ads
