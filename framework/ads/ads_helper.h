#pragma once

#include "engine/core/callback.h"

#include <functional>
#include <string>
#include <string_view>

namespace Quillet::Common
{

/// The game's door to rewarded video ads.
class AdsHelper
{
public:
    /// Where a rewarded ad is offered. The names are the placement texts that the ad service and the analytics
    /// receive, so they are spelt as they are.
    enum class EPlacement
    {
        Unknown = 0,
        coffee_exhaust = 1,
        player_capacity = 2,
        player_speed = 3,
        player_price = 4,
        worker_capacity = 5,
        worker_speed = 6,
        worker_employ = 7,
        money_floor = 8,
        boost_floor = 9,
        capa_floor = 10,
        offline_reward = 11,
        boost_ui = 12,
        capa_ui = 13,
        money_ui = 14,
        next_level = 15,
        christmas_ui = 16,
        best_upgrade = 17,
    };

    // NOLINTNEXTLINE(readability-identifier-naming): the preference key's name
    static constexpr std::string_view IS_SKIPPED_REWARDED_VIDEO_ADS = "ah_isrva";
    /// Seconds that a rewarded request waits for an ad to be ready.
    static constexpr float kRewardedWaitSeconds = 5;

    static std::string_view PlacementName(EPlacement placement);

    /// Development builds may skip rewarded ads: every request then earns its reward at once.
    static bool IsSkippedRewardedVideoAds();
    static void SetIsSkippedRewardedVideoAds(bool skipped);

    /// Shows a rewarded video for `placement`, then tells `doneCallback`, exactly once, whether its reward was
    /// earned. The game's sound is silent meanwhile.
    static void ShowRewardedVideoAds(EPlacement placement, Engine::Callback<void(bool)> doneCallback);
    /// A paced interstitial; the game asks for none.
    static void ShowInterstitial(EPlacement placement, const std::function<void()>& doneCallback);

private:
    // The same by placement text.
    static void ShowRewardedVideoAdsFor(const std::string& placement, Engine::Callback<void(bool)> doneCallback);
    static void ShowInterstitialFor(const std::string& placement, const std::function<void()>& doneCallback);
};

} // namespace Quillet::Common
