#pragma once

#include "engine/core/callback.h"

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

    static std::string_view PlacementName(EPlacement placement);

    /// Shows a rewarded video for `placement`, then tells `doneCallback` whether its reward was earned. This build
    /// has no ad service to show one, so the answer is no, at once.
    static void ShowRewardedVideoAds(EPlacement placement, Engine::Callback<void(bool)> doneCallback);
};

} // namespace Quillet::Common
