#pragma once

#include "framework/analytics/event_handlers.h"

#include <string>
#include <string_view>

// NOLINTBEGIN(readability-identifier-naming): the handlers are named for what they stand in for
namespace Quillet::Core::AnalyticsV2::Handlers
{

// Handlers that only write their events to the log, one for each kind of event. No delegator registers them; they
// are there to put in place of a back-end while looking into what the game reports.

/// Writes every ad event of its kind to the log.
class AdsEventHandler_Dummy : public IAdsEventHandler
{
public:
    // Keeps a view, not a copy, so the text must outlive the handler; the subclasses here pass
    // string literals, which do.
    explicit AdsEventHandler_Dummy(std::string_view className) : _className(className) {}

    void Load(std::string_view placement) override;
    void FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Loaded(std::string_view placement) override;
    void Prompt(std::string_view placement) override;
    void Start(std::string_view placement) override;
    void FailedToStart(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Show(std::string_view placement) override;
    void FailedToShow(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Complete(std::string_view placement) override;
    void FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo) override;
    void Click(std::string_view adUnitId) override;
    void RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info) override;

private:
    // The event methods above all end in this one, so the line format is changed in one place.
    void Write(std::string_view method, std::string_view text) const;

    std::string_view _className;
};

class InterstitialEventHandler_Dummy final : public AdsEventHandler_Dummy
{
public:
    InterstitialEventHandler_Dummy() : AdsEventHandler_Dummy("InterstitialEventHandler_Dummy") {}
};

class RewardedEventHandler_Dummy final : public AdsEventHandler_Dummy
{
public:
    RewardedEventHandler_Dummy() : AdsEventHandler_Dummy("RewardedEventHandler_Dummy") {}
};

// The tag repeats the class name in this spelling, so a log search has to use it as well.
class BannerEventHanlder_Dummy final : public AdsEventHandler_Dummy
{
public:
    BannerEventHanlder_Dummy() : AdsEventHandler_Dummy("BannerEventHanlder_Dummy") {}
};

class ResourceEventHandler_Dummy final : public IResourceEventHandler
{
public:
    void Source(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
    void Sink(std::string_view currency, int amount, std::string_view placement, std::string_view itemId) override;
};

// The lists come as pointers and may be null, which the log shows as a count of 0.
class CustomEventHandler_Dummy final : public ICustomEventHandler
{
public:
    void SendCustomEvent(std::string_view eventName, const std::vector<CustomEventStringParam>* stringParams,
                         const std::vector<CustomEventLongParam>* longParams,
                         const std::vector<CustomEventDoubleParam>* doubleParams) override;
};

// Overrides the hook that gets one name and an optional value, not the SendEvent overloads that
// delegators call.
class DesignEventHandler_Dummy final : public DesignEventHandlerBase
{
protected:
    void OnEvent(const std::string& name, std::optional<float> value) override;
};

class FunnelEventHandler_Dummy final : public IFunnelEventHandler
{
public:
    void SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog) override;
};

// Overrides hooks that get a StageShape, so it needs no method for each StartStage, CompleteStage
// or FailStage overload.
class StageEventHandler_Dummy final : public StageEventHandlerBase
{
protected:
    void OnStart(const StageShape& shape) override;
    void OnComplete(const StageShape& shape, int score) override;
    void OnFail(const StageShape& shape) override;
};

class MobileNotificationEventHandler_Dummy final : public IMobileNotificationEventHandler
{
public:
    void Send(std::string_view action, std::string_view placement) override;
};

} // namespace Quillet::Core::AnalyticsV2::Handlers
// NOLINTEND(readability-identifier-naming)
