/*
 * Turns each reported event into one line of the engine log and sends nothing on. Ad events all
 * pass through Write, which tags them with the class name given to the constructor; the other
 * handlers spell out their tag themselves. Stage events are put into words by the funnel handler's
 * MakeEventLog and funnel events by FunnelEventName. No state is changed here, so the handlers ask
 * for no order of calls.
 */
#include "framework/analytics/dummy_handlers.h"

#include "engine/core/log.h"
#include "framework/analytics/game_analytics_handlers.h"

namespace Quillet::Core::AnalyticsV2::Handlers
{

// Builds the line from the subclass's name, the method and one text: an interstitial Load for
// "shop" gives [AnalyticsV2.InterstitialEventHandler_Dummy.Load] shop.
void AdsEventHandler_Dummy::Write(std::string_view method, std::string_view text) const
{
    Engine::Log::Info("[AnalyticsV2.{}.{}] {}", _className, method, text);
}

void AdsEventHandler_Dummy::Load(std::string_view placement)
{
    Write("Load", placement);
}

void AdsEventHandler_Dummy::FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo)
{
    // Write takes a single text, so FailText first joins the placement and the error.
    Write("FailedToLoad", FailText(placement, errorInfo));
}

void AdsEventHandler_Dummy::Loaded(std::string_view placement)
{
    Write("Loaded", placement);
}

void AdsEventHandler_Dummy::Prompt(std::string_view placement)
{
    Write("Prompt", placement);
}

void AdsEventHandler_Dummy::Start(std::string_view placement)
{
    Write("Start", placement);
}

void AdsEventHandler_Dummy::FailedToStart(std::string_view placement, const ErrorInfo& errorInfo)
{
    Write("FailedToStart", FailText(placement, errorInfo));
}

void AdsEventHandler_Dummy::Show(std::string_view placement)
{
    Write("Show", placement);
}

void AdsEventHandler_Dummy::FailedToShow(std::string_view placement, const ErrorInfo& errorInfo)
{
    Write("FailedToShow", FailText(placement, errorInfo));
}

void AdsEventHandler_Dummy::Complete(std::string_view placement)
{
    Write("Complete", placement);
}

void AdsEventHandler_Dummy::FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo)
{
    Write("FailedToComplete", FailText(placement, errorInfo));
}

void AdsEventHandler_Dummy::Click(std::string_view adUnitId)
{
    // The ad unit id stands where the lines of Load or Show have a placement.
    Write("Click", adUnitId);
}

void AdsEventHandler_Dummy::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    Write("RevenuePaid", RevenueText(adUnitId, info));
}

void ResourceEventHandler_Dummy::Source(std::string_view currency, int amount, std::string_view placement,
                                        std::string_view itemId)
{
    Engine::Log::Info("[AnalyticsV2.ResourceEventHandler_Dummy.Source] {} {} {} {}", currency, amount, placement,
                      itemId);
}

// The amount is written as given, without a sign of its own; only the tag tells Sink from Source.
void ResourceEventHandler_Dummy::Sink(std::string_view currency, int amount, std::string_view placement,
                                      std::string_view itemId)
{
    Engine::Log::Info("[AnalyticsV2.ResourceEventHandler_Dummy.Sink] {} {} {} {}", currency, amount, placement, itemId);
}

void CustomEventHandler_Dummy::SendCustomEvent(std::string_view eventName,
                                               const std::vector<CustomEventStringParam>* stringParams,
                                               const std::vector<CustomEventLongParam>* longParams,
                                               const std::vector<CustomEventDoubleParam>* doubleParams)
{
    // A null list counts as empty. The lambda is generic because the three lists differ in element
    // type: null texts, two numbers and no doubles print as (0 texts, 2 numbers, 0 doubles).
    const auto count = [](const auto* list) { return list ? list->size() : 0; };
    Engine::Log::Info("[AnalyticsV2.CustomEventHandler_Dummy.SendCustomEvent] {} ({} texts, {} numbers, {} doubles)",
                      eventName, count(stringParams), count(longParams), count(doubleParams));
}

void DesignEventHandler_Dummy::OnEvent(const std::string& name, std::optional<float> value)
{
    // Tests whether a value was given, not whether it is nonzero, so an event with value 0 is
    // still written with its value. The tag names SendEvent, the call that delegators make, rather
    // than this hook.
    if (value)
        Engine::Log::Info("[AnalyticsV2.DesignEventHandler_Dummy.SendEvent] {} = {}", name, *value);
    else
        Engine::Log::Info("[AnalyticsV2.DesignEventHandler_Dummy.SendEvent] {}", name);
}

void FunnelEventHandler_Dummy::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                               std::string_view eventLog)
{
    // FunnelEventName takes the event log before the action, unlike this method.
    Engine::Log::Info("[AnalyticsV2.FunnelEventHandler_Dummy.SendFunnelEvent] {}",
                      FunnelEventName(category, eventLog, action));
}

void StageEventHandler_Dummy::OnStart(const StageShape& shape)
{
    Engine::Log::Info("[AnalyticsV2.StageEventHandler_Dummy.StartStage] {}",
                      StageEventHandler_Funnel::MakeEventLog(shape));
}

void StageEventHandler_Dummy::OnComplete(const StageShape& shape, int score)
{
    // The score is added in brackets because MakeEventLog is given only the shape.
    Engine::Log::Info("[AnalyticsV2.StageEventHandler_Dummy.CompleteStage] {} ({})",
                      StageEventHandler_Funnel::MakeEventLog(shape), score);
}

void StageEventHandler_Dummy::OnFail(const StageShape& shape)
{
    Engine::Log::Info("[AnalyticsV2.StageEventHandler_Dummy.FailStage] {}",
                      StageEventHandler_Funnel::MakeEventLog(shape));
}

void MobileNotificationEventHandler_Dummy::Send(std::string_view action, std::string_view placement)
{
    Engine::Log::Info("[AnalyticsV2.MobileNotificationEventHandler_Dummy.Send] action: {},  placement: {}", action,
                      placement);
}

} // namespace Quillet::Core::AnalyticsV2::Handlers
