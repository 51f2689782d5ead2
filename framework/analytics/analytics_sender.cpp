#include "framework/analytics/analytics_sender.h"

#include <optional>

namespace Quillet::Core::AnalyticsV2
{
namespace
{

struct Delegators
{
    Delegator::InterstitialEventDelegator interstitial;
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

void Delegator::InterstitialEventDelegator::Prompt(std::string_view /*placement*/) {}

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

Delegator::FunnelEventDelegator& AnalyticsSender::FunnelEvent()
{
    return Started().funnel;
}

Delegator::ResourceEventDelegator& AnalyticsSender::ResourceEvent()
{
    return Started().resource;
}

} // namespace Quillet::Core::AnalyticsV2
