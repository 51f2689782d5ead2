#pragma once

#include "framework/analytics/error_info.h"
#include "framework/analytics/revenue_paid_info.h"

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

/// The events of one kind of ad. No back-end takes them yet: the latest are kept, for whoever wants to see them.
class AdsEventDelegator
{
public:
    static constexpr size_t kKeptEvents = 64;

    struct Sent
    {
        /// The operation's name, such as "Show".
        std::string call;
        /// The placement, or for "Click" and "RevenuePaid" the ad unit.
        std::string placement;
        ErrorInfo errorInfo;
        RevenuePaidInfo revenue;
    };

    virtual ~AdsEventDelegator() = default;

    void Prompt(std::string_view placement);
    void Load(std::string_view placement);
    void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo);
    void FailedToLoad(std::string_view placement, EErrorFromType fromType, int errorCode, std::string_view errorStr);
    void Loaded(std::string_view placement);
    void Start(std::string_view placement);
    void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo);
    void FailedToStart(std::string_view placement, EErrorFromType fromType, int errorCode);
    void Show(std::string_view placement);
    void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo);
    void FailedToShow(std::string_view placement, EErrorFromType fromType, int errorCode, std::string_view errorStr);
    void Complete(std::string_view placement);
    void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo);
    void FailedToComplete(std::string_view placement, EErrorFromType fromType, int errorCode,
                          std::string_view errorStr);
    void Click(std::string_view adUnitId);
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info);

    /// Oldest first; at most `kKeptEvents`.
    const std::deque<Sent>& SentEvents() const { return _sent; }

private:
    void Keep(Sent sent);

    std::deque<Sent> _sent;
};

class InterstitialEventDelegator final : public AdsEventDelegator
{
};

class RewardedEventDelegator final : public AdsEventDelegator
{
};

class BannerEventDelegator final : public AdsEventDelegator
{
};

/// Free-form named events, kept like the ad events.
class CustomEventDelegator
{
public:
    static constexpr size_t kKeptEvents = 64;

    void SendCustomEvent(std::string_view eventName);
    /// Oldest first; at most `kKeptEvents`.
    const std::deque<std::string>& SentEvents() const { return _sent; }

private:
    std::deque<std::string> _sent;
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
    /// Pauses (true) or resumes the game analytics timer named `placement`. No back-end keeps timers yet.
    static void OnPause(bool pauseStatus, std::string_view placement);

    // Each starts the service first if need be.
    static Delegator::InterstitialEventDelegator& AdsInterstitialEvent();
    static Delegator::RewardedEventDelegator& AdsRewardedVideoEvent();
    static Delegator::BannerEventDelegator& AdsBannerEvent();
    static Delegator::CustomEventDelegator& CustomEvent();
    static Delegator::FunnelEventDelegator& FunnelEvent();
    static Delegator::ResourceEventDelegator& ResourceEvent();
};

} // namespace Quillet::Core::AnalyticsV2
