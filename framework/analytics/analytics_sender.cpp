#include "framework/analytics/analytics_sender.h"

#include "engine/core/enum_names.h"
#include "framework/analytics/interstitial_ads_funnel.h"

#include <optional>

namespace Quillet::Core::AnalyticsV2
{
namespace
{

struct Delegators
{
    Delegator::InterstitialEventDelegator interstitial;
    Delegator::RewardedEventDelegator rewarded;
    Delegator::BannerEventDelegator banner;
    Delegator::CustomEventDelegator custom;
    Delegator::FunnelEventDelegator funnel;
    Delegator::ResourceEventDelegator resource;
};

std::optional<Delegators> delegators;

Delegators& Started()
{
    return delegators ? *delegators : delegators.emplace();
}

} // namespace

std::string_view Handlers::NameOf(EFunnelCategory category)
{
    return category == EFunnelCategory::Tutorial ? "Tutorial" : "Normal";
}

std::string_view Handlers::NameOf(EFunnelAction action)
{
    switch (action)
    {
    case EFunnelAction::Start: return "Start";
    case EFunnelAction::End: return "End";
    case EFunnelAction::Open: return "Open";
    }
    return "Start";
}

std::string_view NameOf(EErrorFromType type)
{
    return Engine::EnumName(type);
}

std::string_view NameOf(EInterstitialAdsFunnel step)
{
    return Engine::EnumName(step);
}

namespace Delegator
{

void AdsEventDelegator::Keep(Sent sent)
{
    if (_sent.size() == kKeptEvents)
        _sent.pop_front();
    _sent.push_back(std::move(sent));
}

void AdsEventDelegator::Prompt(std::string_view placement)
{
    Keep({"Prompt", std::string(placement), {}, {}});
}

void AdsEventDelegator::Load(std::string_view placement)
{
    Keep({"Load", std::string(placement), {}, {}});
}

void AdsEventDelegator::FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo)
{
    Keep({"FailedToLoad", std::string(placement), errorInfo, {}});
}

void AdsEventDelegator::FailedToLoad(std::string_view placement, EErrorFromType fromType, int errorCode,
                                     std::string_view errorStr)
{
    FailedToLoad(placement, ErrorInfo(fromType, errorCode, std::string(errorStr)));
}

void AdsEventDelegator::Loaded(std::string_view placement)
{
    Keep({"Loaded", std::string(placement), {}, {}});
}

void AdsEventDelegator::Start(std::string_view placement)
{
    Keep({"Start", std::string(placement), {}, {}});
}

void AdsEventDelegator::FailedToStart(std::string_view placement, const ErrorInfo& errorInfo)
{
    Keep({"FailedToStart", std::string(placement), errorInfo, {}});
}

void AdsEventDelegator::FailedToStart(std::string_view placement, EErrorFromType fromType, int errorCode)
{
    FailedToStart(placement, ErrorInfo(fromType, errorCode, ""));
}

void AdsEventDelegator::Show(std::string_view placement)
{
    Keep({"Show", std::string(placement), {}, {}});
}

void AdsEventDelegator::FailedToShow(std::string_view placement, const ErrorInfo& errorInfo)
{
    Keep({"FailedToShow", std::string(placement), errorInfo, {}});
}

void AdsEventDelegator::FailedToShow(std::string_view placement, EErrorFromType fromType, int errorCode,
                                     std::string_view errorStr)
{
    FailedToShow(placement, ErrorInfo(fromType, errorCode, std::string(errorStr)));
}

void AdsEventDelegator::Complete(std::string_view placement)
{
    Keep({"Complete", std::string(placement), {}, {}});
}

void AdsEventDelegator::FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo)
{
    Keep({"FailedToComplete", std::string(placement), errorInfo, {}});
}

void AdsEventDelegator::FailedToComplete(std::string_view placement, EErrorFromType fromType, int errorCode,
                                         std::string_view errorStr)
{
    FailedToComplete(placement, ErrorInfo(fromType, errorCode, std::string(errorStr)));
}

void AdsEventDelegator::Click(std::string_view adUnitId)
{
    Keep({"Click", std::string(adUnitId), {}, {}});
}

void AdsEventDelegator::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    Keep({"RevenuePaid", std::string(adUnitId), {}, info});
}

void CustomEventDelegator::SendCustomEvent(std::string_view eventName)
{
    if (_sent.size() == kKeptEvents)
        _sent.pop_front();
    _sent.emplace_back(eventName);
}

} // namespace Delegator

void Delegator::FunnelEventDelegator::SendFunnelEvent(Handlers::EFunnelCategory category,
                                                      Handlers::EFunnelAction action, std::string_view eventLog)
{
    if (_sent.size() == kKeptEvents)
        _sent.pop_front();
    _sent.push_back({category, action, std::string(eventLog)});
}

void Delegator::ResourceEventDelegator::Source(std::string_view currency, int amount, std::string_view placement,
                                               std::string_view itemId)
{
    Keep({Flow::Source, std::string(currency), amount, std::string(placement), std::string(itemId)});
}

void Delegator::ResourceEventDelegator::Sink(std::string_view currency, int amount, std::string_view placement,
                                             std::string_view itemId)
{
    Keep({Flow::Sink, std::string(currency), amount, std::string(placement), std::string(itemId)});
}

void Delegator::ResourceEventDelegator::Keep(Sent sent)
{
    if (_sent.size() == kKeptEvents)
        _sent.pop_front();
    _sent.push_back(std::move(sent));
}

void AnalyticsSender::Init()
{
    Started();
}

bool AnalyticsSender::IsInited()
{
    return delegators.has_value();
}

Delegator::InterstitialEventDelegator& AnalyticsSender::AdsInterstitialEvent()
{
    return Started().interstitial;
}

Delegator::RewardedEventDelegator& AnalyticsSender::AdsRewardedVideoEvent()
{
    return Started().rewarded;
}

Delegator::BannerEventDelegator& AnalyticsSender::AdsBannerEvent()
{
    return Started().banner;
}

Delegator::CustomEventDelegator& AnalyticsSender::CustomEvent()
{
    return Started().custom;
}

void AnalyticsSender::OnPause(bool /*pauseStatus*/, std::string_view /*placement*/) {}

Delegator::FunnelEventDelegator& AnalyticsSender::FunnelEvent()
{
    return Started().funnel;
}

Delegator::ResourceEventDelegator& AnalyticsSender::ResourceEvent()
{
    return Started().resource;
}

} // namespace Quillet::Core::AnalyticsV2
