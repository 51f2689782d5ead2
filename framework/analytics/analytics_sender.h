#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>

namespace Quillet::Core::AnalyticsV2
{

namespace Handlers
{

enum class EFunnelCategory
{
    Tutorial = 0,
    Normal = 1,
};

enum class EFunnelAction
{
    Start = 0,
    End = 1,
    Open = 2,
};

std::string_view NameOf(EFunnelCategory category);
std::string_view NameOf(EFunnelAction action);

} // namespace Handlers

namespace Delegator
{

/// Passes the interstitial ad events on to the analytics back-ends. It has none yet, so a report goes nowhere.
class InterstitialEventDelegator
{
public:
    void Prompt(std::string_view placement);
};

/// The steps of the funnels. No back-end takes them yet: the latest are kept, for whoever wants to see them.
class FunnelEventDelegator
{
public:
    static constexpr size_t kKeptEvents = 64;

    struct Sent
    {
        Handlers::EFunnelCategory category = Handlers::EFunnelCategory::Tutorial;
        Handlers::EFunnelAction action = Handlers::EFunnelAction::Start;
        std::string eventLog;
    };

    void SendFunnelEvent(Handlers::EFunnelCategory category, Handlers::EFunnelAction action, std::string_view eventLog);
    /// Oldest first; at most `kKeptEvents`.
    const std::deque<Sent>& SentEvents() const { return _sent; }

private:
    std::deque<Sent> _sent;
};

/// The virtual currency earned and spent. Kept like the funnel steps until a back-end takes them.
class ResourceEventDelegator
{
public:
    static constexpr size_t kKeptEvents = 64;

    enum class Flow
    {
        Source,
        Sink,
    };

    struct Sent
    {
        Flow flow = Flow::Sink;
        std::string currency;
        int amount = 0;
        std::string placement;
        std::string itemId;
    };

    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId);
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId);
    /// Oldest first; at most `kKeptEvents`.
    const std::deque<Sent>& SentEvents() const { return _sent; }

private:
    void Keep(Sent sent);

    std::deque<Sent> _sent;
};

} // namespace Delegator

/// The analytics facade: callers report to its delegators and never see a back-end.
class AnalyticsSender
{
public:
    /// Starts the service, once a process.
    static void Init();
    static bool IsInited();

    // Each starts the service first if need be.
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
    static Delegator::FunnelEventDelegator& FunnelEvent();
    static Delegator::ResourceEventDelegator& ResourceEvent();
};

} // namespace Quillet::Core::AnalyticsV2
