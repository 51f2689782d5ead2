#pragma once

#include <string_view>

namespace Quillet::Core::AnalyticsV2
{

namespace Delegator
{

/// Passes the interstitial ad events on to the analytics back-ends. It has none yet, so a report goes nowhere.
class InterstitialEventDelegator
{
public:
    void Prompt(std::string_view placement);
};

} // namespace Delegator

/// The analytics facade: callers report to its delegators and never see a back-end.
class AnalyticsSender
{
public:
    /// Starts the service, once a process.
    static void Init();
    static bool IsInited();

    /// Starts the service first if need be.
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
};

} // namespace Quillet::Core::AnalyticsV2
