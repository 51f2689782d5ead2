#pragma once

#include "framework/analytics/analytics_types.h"
#include "framework/analytics/analytics_v2_settings.h"
#include "framework/analytics/event_delegators.h"
#include "framework/analytics/event_handlers.h"
#include "framework/sdk/app_analytics.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillet::Core::AnalyticsV2
{

/// The analytics facade: callers report to its delegators and never see a back-end. The service starts once a
/// process, from the start-up or from the first report, whichever comes first.
class AnalyticsSender
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the names that the rest of the framework knows them by
    static constexpr std::string_view ASSET_FILE_NAME = "AnalyticsV2Settings";
    /// The ad SDK that the game analytics service is told of in every ad event.
    static constexpr std::string_view ADS_SDK_NAME = "applovin";
    // NOLINTEND(readability-identifier-naming)

    static void Init();
    static bool IsInited();
    static void SetIsInited(bool isInited);

    // Each starts the service first if need be.
    static Delegator::StageEventDelegator& StageEvent();
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
    static Delegator::RewardedEventDelegator& AdsRewardedVideoEvent();
    static Delegator::BannerEventDelegator& AdsBannerEvent();
    static Delegator::ResourceEventDelegator& ResourceEvent();
    static Delegator::FunnelEventDelegator& FunnelEvent();
    static Delegator::CustomEventDelegator& CustomEvent();
    static Delegator::DesignEventDelegator& DesignEvent();
    static Delegator::MobileNotificationEventDelegate& MobileNotificationEvent();

    /// The loaded settings, without starting the service; null when there are none.
    static const AnalyticsV2Settings* Settings();

    /// Pauses or resumes the game analytics service's timer named `placement`.
    static void OnPause(bool pauseStatus, std::string_view placement);
    static bool IsSendedEvent(std::string_view eventName);
    static void SetSendedEvent(std::string_view eventName);

    /// A property of the same key and kind replaces the earlier one.
    static void AddUserProperty(std::string_view key, std::string_view value);
    static void AddUserProperty(std::string_view key, int64_t value);
    static void AddUserProperty(std::string_view key, double value);
    // The value is not looked at.
    static void RemoveUserProperty(std::string_view key, std::string_view value);
    static void RemoveUserProperty(std::string_view key, int64_t value);
    static void RemoveUserProperty(std::string_view key, double value);
    /// Texts, then whole numbers, then doubles, each in the order they were added.
    static void TryAppendUserPropertiesToFBParam(Sdk::AppAnalytics::Parameters* parameters);

private:
    static void LoadSettings();
    static void SendFirstOpenEvent();
    static void SetInstallDimension();
};

} // namespace Quillet::Core::AnalyticsV2
