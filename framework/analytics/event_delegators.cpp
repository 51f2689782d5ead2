/*
 * Fans each report out to the handlers of its kind of event. A reporting method wraps its
 * arguments in a lambda that Each applies to the handlers, and the TryAdd methods fill that list
 * by naming a handler class for each back-end. Ad failures given as loose values are first packed
 * into an ErrorInfo. The resource and funnel delegators also keep a bounded record of recent
 * events before they forward them. The stage funnel is the one handler here whose registration
 * depends on the settings, so those must be loaded by then.
 */
#include "framework/analytics/event_delegators.h"

#include "framework/analytics/adjust_handlers.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/firebase_handlers.h"
#include "framework/analytics/game_analytics_handlers.h"

namespace Quillet::Core::AnalyticsV2::Delegator
{

using namespace Handlers;

void AdsEventDelegator::Prompt(std::string_view placement)
{
    // The lambda holds the arguments by reference and the views point at the caller's text, so
    // they are good only during this call; a handler that needs a text later must copy it.
    Each([&](IAdsEventHandler& handler) { handler.Prompt(placement); });
}

void AdsEventDelegator::Load(std::string_view placement)
{
    Each([&](IAdsEventHandler& handler) { handler.Load(placement); });
}

void AdsEventDelegator::FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo)
{
    Each([&](IAdsEventHandler& handler) { handler.FailedToLoad(placement, errorInfo); });
}

// Packs the loose values into an ErrorInfo, which owns a copy of the text, and goes on through the
// overload above, so handlers see one form of failure.
void AdsEventDelegator::FailedToLoad(std::string_view placement, EErrorFromType fromType, int errorCode,
                                     std::string_view errorStr)
{
    FailedToLoad(placement, ErrorInfo(fromType, errorCode, std::string(errorStr)));
}

void AdsEventDelegator::Loaded(std::string_view placement)
{
    Each([&](IAdsEventHandler& handler) { handler.Loaded(placement); });
}

void AdsEventDelegator::Start(std::string_view placement)
{
    Each([&](IAdsEventHandler& handler) { handler.Start(placement); });
}

void AdsEventDelegator::FailedToStart(std::string_view placement, const ErrorInfo& errorInfo)
{
    Each([&](IAdsEventHandler& handler) { handler.FailedToStart(placement, errorInfo); });
}

// Takes no error text, unlike the other overloads of this kind; handlers get an ErrorInfo with an
// empty ErrorStr.
void AdsEventDelegator::FailedToStart(std::string_view placement, EErrorFromType fromType, int errorCode)
{
    FailedToStart(placement, ErrorInfo(fromType, errorCode, {}));
}

void AdsEventDelegator::Show(std::string_view placement)
{
    Each([&](IAdsEventHandler& handler) { handler.Show(placement); });
}

void AdsEventDelegator::FailedToShow(std::string_view placement, const ErrorInfo& errorInfo)
{
    Each([&](IAdsEventHandler& handler) { handler.FailedToShow(placement, errorInfo); });
}

void AdsEventDelegator::FailedToShow(std::string_view placement, EErrorFromType fromType, int errorCode,
                                     std::string_view errorStr)
{
    FailedToShow(placement, ErrorInfo(fromType, errorCode, std::string(errorStr)));
}

void AdsEventDelegator::Complete(std::string_view placement)
{
    Each([&](IAdsEventHandler& handler) { handler.Complete(placement); });
}

void AdsEventDelegator::FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo)
{
    Each([&](IAdsEventHandler& handler) { handler.FailedToComplete(placement, errorInfo); });
}

void AdsEventDelegator::FailedToComplete(std::string_view placement, EErrorFromType fromType, int errorCode,
                                         std::string_view errorStr)
{
    FailedToComplete(placement, ErrorInfo(fromType, errorCode, std::string(errorStr)));
}

// Handlers get an ad unit id here, not a placement. Both are plain text, so the compiler won't
// notice one passed for the other.
void AdsEventDelegator::Click(std::string_view adUnitId)
{
    Each([&](IAdsEventHandler& handler) { handler.Click(adUnitId); });
}

void AdsEventDelegator::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    Each([&](IAdsEventHandler& handler) { handler.RevenuePaid(adUnitId, info); });
}

// The ad kinds differ in this file only by the handler classes that they add.
void InterstitialEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<InterstitialEventHandler_GameAnalytics>();
}

void InterstitialEventDelegator::TryAddFirebaseHandler()
{
    Add<InterstitialEventHandler_Firebase>();
}

void InterstitialEventDelegator::TryAddAdjust()
{
    Add<InterstitialEventHandler_Adjust>();
}

// The app analytics handler goes first in this list.
void RewardedEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<RewardedEventHandler_Firebase>();
}

void RewardedEventDelegator::TryAddFirebaseHandler()
{
    // Adds the counterpart of the method above, so that the two together give one handler for each
    // back-end. Change both or neither: altering one alone would add one back-end twice and leave
    // the other out.
    Add<RewardedEventHandler_GameAnalytics>();
}

void RewardedEventDelegator::TryAddAdjust()
{
    Add<RewardedEventHandler_Adjust>();
}

void BannerEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<BannerEventHandler_GameAnalytics>();
}

void BannerEventDelegator::TryAddFirebaseHandler()
{
    Add<BannerEventHandler_Firebase>();
}

void BannerEventDelegator::TryAddAdjust()
{
    Add<BannerEventHandler_Adjust>();
}

// Each StartStage form calls the handler overload with the same arguments and fills nothing in: a
// form without a world or state name reaches the handlers without one.
void StageEventDelegator::StartStage(int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.StartStage(stageId); });
}

// The world comes first: StartStage(2, 5) is stage 5 of world 2.
void StageEventDelegator::StartStage(int worldId, int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.StartStage(worldId, stageId); });
}

void StageEventDelegator::StartStage(int worldId, int stageId, std::string_view stateName)
{
    Each([&](IStageEventHandler& handler) { handler.StartStage(worldId, stageId, stateName); });
}

// With one text and one number, the text is the stage's type; a world type is taken only together
// with a world number.
void StageEventDelegator::StartStage(std::string_view stageType, int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.StartStage(stageType, stageId); });
}

void StageEventDelegator::StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.StartStage(worldType, worldId, stageType, stageId); });
}

void StageEventDelegator::StartStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                                     std::string_view stateName)
{
    Each([&](IStageEventHandler& handler) { handler.StartStage(worldType, worldId, stageType, stageId, stateName); });
}

// Two numbers mean something else than in StartStage and FailStage: CompleteStage(2, 50) is stage
// 2 with score 50, and a world needs the three-number form, as in CompleteStage(1, 2, 50).
void StageEventDelegator::CompleteStage(int stageId, int score)
{
    Each([&](IStageEventHandler& handler) { handler.CompleteStage(stageId, score); });
}

void StageEventDelegator::CompleteStage(int worldId, int stageId, int score)
{
    Each([&](IStageEventHandler& handler) { handler.CompleteStage(worldId, stageId, score); });
}

// The state name stands between the stage and the score; the score is last in every CompleteStage
// form.
void StageEventDelegator::CompleteStage(int worldId, int stageId, std::string_view stateName, int score)
{
    Each([&](IStageEventHandler& handler) { handler.CompleteStage(worldId, stageId, stateName, score); });
}

void StageEventDelegator::CompleteStage(std::string_view stageType, int stageId, int score)
{
    Each([&](IStageEventHandler& handler) { handler.CompleteStage(stageType, stageId, score); });
}

void StageEventDelegator::CompleteStage(std::string_view worldType, int worldId, std::string_view stageType,
                                        int stageId, int score)
{
    Each([&](IStageEventHandler& handler) { handler.CompleteStage(worldType, worldId, stageType, stageId, score); });
}

void StageEventDelegator::CompleteStage(std::string_view worldType, int worldId, std::string_view stageType,
                                        int stageId, std::string_view stateName, int score)
{
    Each([&](IStageEventHandler& handler) {
        handler.CompleteStage(worldType, worldId, stageType, stageId, stateName, score);
    });
}

void StageEventDelegator::FailStage(int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.FailStage(stageId); });
}

// Reads like StartStage: FailStage(2, 5) is stage 5 of world 2, and no score goes with a failure.
void StageEventDelegator::FailStage(int worldId, int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.FailStage(worldId, stageId); });
}

void StageEventDelegator::FailStage(int worldId, int stageId, std::string_view stateName)
{
    Each([&](IStageEventHandler& handler) { handler.FailStage(worldId, stageId, stateName); });
}

void StageEventDelegator::FailStage(std::string_view stageType, int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.FailStage(stageType, stageId); });
}

void StageEventDelegator::FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId)
{
    Each([&](IStageEventHandler& handler) { handler.FailStage(worldType, worldId, stageType, stageId); });
}

void StageEventDelegator::FailStage(std::string_view worldType, int worldId, std::string_view stageType, int stageId,
                                    std::string_view stateName)
{
    Each([&](IStageEventHandler& handler) { handler.FailStage(worldType, worldId, stageType, stageId, stateName); });
}

void StageEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<StageEventHandler_GameAnalytics>();
}

void StageEventDelegator::TryAddFirebaseHandler()
{
    Add<StageEventHandler_Firebase>();
}

void StageEventDelegator::TryAddAdjust()
{
    Add<StageEventHandler_Adjust>();
}

void StageEventDelegator::TryAddFunnel()
{
    // Settings reads without starting the service. An accessor such as StageEvent would call Init,
    // which may be creating this very delegator. Null means that no settings were loaded, and then
    // the funnel is left out.
    const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
    if (settings && settings->UseStageAutoFunnel())
        Add<StageEventHandler_Funnel>();
}

void ResourceEventDelegator::Source(std::string_view currency, int amount, std::string_view placement,
                                    std::string_view itemId)
{
    // The record takes its own strings because the arguments are views that may end with the call.
    // It is made before the handlers run, so the event is already kept when they do.
    Keep({Flow::Source, std::string(currency), amount, std::string(placement), std::string(itemId)});
    Each([&](IResourceEventHandler& handler) { handler.Source(currency, amount, placement, itemId); });
}

// Differs from Source in the Flow kept and the handler method called; the amount isn't negated, so
// the direction has to be read from those.
void ResourceEventDelegator::Sink(std::string_view currency, int amount, std::string_view placement,
                                  std::string_view itemId)
{
    Keep({Flow::Sink, std::string(currency), amount, std::string(placement), std::string(itemId)});
    Each([&](IResourceEventHandler& handler) { handler.Sink(currency, amount, placement, itemId); });
}

// Keeps the latest events and drops the oldest first: with room for 3, a fourth event leaves the
// second, third and fourth.
void ResourceEventDelegator::Keep(Sent sent)
{
    // Making room first keeps the size at kKeptEvents or below. The limit must be at least 1, or
    // the first call would pop from an empty list.
    if (_sent.size() == kKeptEvents)
        _sent.pop_front();
    _sent.push_back(std::move(sent));
}

void ResourceEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<ResourceEventHandler_GameAnalytics>();
}

void ResourceEventDelegator::TryAddFirebaseHandler()
{
    Add<ResourceEventHandler_Firebase>();
}

// Keeps the event before forwarding it, by the same rule as ResourceEventDelegator::Keep but in a
// list of its own.
void FunnelEventDelegator::SendFunnelEvent(EFunnelCategory category, EFunnelAction action, std::string_view eventLog)
{
    if (_sent.size() == kKeptEvents)
        _sent.pop_front();
    _sent.push_back({category, action, std::string(eventLog)});
    Each([&](IFunnelEventHandler& handler) { handler.SendFunnelEvent(category, action, eventLog); });
}

void FunnelEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<FunnelEventHandler_GameAnalytics>();
}

// The pointers go to the handlers untouched, null included, so a handler has to check them. The
// lists stay the caller's and must last for the call. User properties aren't merged in at this
// point.
void CustomEventDelegator::SendCustomEvent(std::string_view eventName,
                                           const std::vector<CustomEventStringParam>* stringParams,
                                           const std::vector<CustomEventLongParam>* longParams,
                                           const std::vector<CustomEventDoubleParam>* doubleParams)
{
    Each([&](ICustomEventHandler& handler) {
        handler.SendCustomEvent(eventName, stringParams, longParams, doubleParams);
    });
}

void CustomEventDelegator::TryAddFirebaseHandler()
{
    Add<CustomEventHandler_Firebase>();
}

// The SendEvent forms take from one to four name parts, each with or without a value. The form
// without a value calls the handlers' form without one, so a missing value stays distinct from 0.
void DesignEventDelegator::SendEvent(std::string_view eventName)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(eventName); });
}

void DesignEventDelegator::SendEvent(std::string_view eventName, float eventValue)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(eventName, eventValue); });
}

void DesignEventDelegator::SendEvent(std::string_view category, std::string_view eventName)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(category, eventName); });
}

// A trailing number selects a value form: SendEvent("shop", "open", 2.0f) has two name parts and a
// value, while a text in the third place would be a third name part.
void DesignEventDelegator::SendEvent(std::string_view category, std::string_view eventName, float eventValue)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(category, eventName, eventValue); });
}

void DesignEventDelegator::SendEvent(std::string_view mainCategory, std::string_view subCategory,
                                     std::string_view eventName)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(mainCategory, subCategory, eventName); });
}

void DesignEventDelegator::SendEvent(std::string_view mainCategory, std::string_view subCategory,
                                     std::string_view eventName, float eventValue)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(mainCategory, subCategory, eventName, eventValue); });
}

void DesignEventDelegator::SendEvent(std::string_view mainCategory, std::string_view subCategory1,
                                     std::string_view subCategory2, std::string_view eventName)
{
    Each([&](IDesignEventHandler& handler) { handler.SendEvent(mainCategory, subCategory1, subCategory2, eventName); });
}

void DesignEventDelegator::SendEvent(std::string_view mainCategory, std::string_view subCategory1,
                                     std::string_view subCategory2, std::string_view eventName, float eventValue)
{
    Each([&](IDesignEventHandler& handler) {
        handler.SendEvent(mainCategory, subCategory1, subCategory2, eventName, eventValue);
    });
}

void DesignEventDelegator::TryAddGameAnalyticsHandler()
{
    Add<DesignEventHandler_GameAnalytics>();
}

// Action comes first, then placement; both are plain texts, so a swapped pair compiles unnoticed.
void MobileNotificationEventDelegate::Send(std::string_view action, std::string_view placement)
{
    Each([&](IMobileNotificationEventHandler& handler) { handler.Send(action, placement); });
}

void MobileNotificationEventDelegate::TryAddFirebaseHandler()
{
    Add<MobileNotificationEventHandler_Firebase>();
}

} // namespace Quillet::Core::AnalyticsV2::Delegator
