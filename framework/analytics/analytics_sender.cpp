#include "framework/analytics/analytics_sender.h"

#include <optional>

namespace Quillet::Core::AnalyticsV2
{
namespace
{

std::optional<Delegator::InterstitialEventDelegator> interstitial;

} // namespace

void Delegator::InterstitialEventDelegator::Prompt(std::string_view /*placement*/) {}

void AnalyticsSender::Init()
{
    if (!interstitial)
        interstitial.emplace();
}

bool AnalyticsSender::IsInited()
{
    return interstitial.has_value();
}

Delegator::InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent()
{
    return interstitial ? *interstitial : interstitial.emplace();
}

} // namespace Quillet::Core::AnalyticsV2
