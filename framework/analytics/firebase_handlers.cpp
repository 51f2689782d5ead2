/*
 * Turns ad, resource, custom, notification and stage callbacks into named events with key and
 * value parameters for Sdk::AppAnalytics. Most ad callbacks go through Send or SendFail, which
 * write a debug line and then have FirebaseHelper build the parameters. LogEvent appends the user
 * properties and hands the event to the service, which is looked up afresh for each send; without
 * a service the event is dropped, not queued. Two things are remembered between calls: a
 * first-show flag per kind of ad, kept in Prefs, and the start time and texts of the last started
 * stage, from which the time spent is worked out.
 */
#include "framework/analytics/firebase_handlers.h"

#include "engine/core/enum_names.h"
#include "engine/core/time.h"
#include "engine/device/prefs.h"
#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/debug_logger.h"
#include "framework/analytics/stage_texts.h"
#include "framework/sdk/app_analytics.h"
#include "framework/sdk/services.h"
#include "framework/sdk/social_sdk.h"

#include <fmt/format.h>

#include <chrono>

namespace Quillet::Core::AnalyticsV2::Handlers
{
namespace
{

using Parameters = Sdk::AppAnalytics::Parameters;

// The enumerator's spelling is what gets sent, as a key or as a value, so renaming an enumerator
// changes the reported data.
std::string Name(auto value)
{
    return std::string(Engine::EnumName(value));
}

/// With the user properties last.
void LogEvent(std::string_view name, Parameters parameters)
{
    // The parameters were taken by value, so the append touches this copy alone. It has to come
    // after the event's own parameters to keep the user properties last.
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&parameters);
    if (Sdk::AppAnalytics* analytics = Sdk::Services::Current().appAnalytics)
        analytics->LogEvent(name, parameters);
}

// The part shared by the paid and the invalid-unit events. Callers append their own fields behind
// these four, so the order here is the order in both events.
Parameters RevenueParameters(const RevenuePaidInfo& info)
{
    return {{"ad_platform", std::string(AnalyticsSender::ADS_SDK_NAME)},
            {"ad_source", info.NetworkName()},
            {"ad_unit_name", info.AdUnitId()},
            {"ad_format", info.NetworkPlacement()}};
}

} // namespace

// The flag goes out as an integer, not a boolean: a first banner show at "home" becomes the event
// "ad_banner" with action "show", placement "home" and is_first 1.
void FirebaseHelper::SendEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                               bool isFirst)
{
    LogEvent(Engine::EnumName(eventName), {{Name(EFirebaseParamKey::action), Name(action)},
                                           {Name(EFirebaseParamKey::placement), std::string(placement)},
                                           {Name(EFirebaseParamKey::is_first), int64_t{isFirst ? 1 : 0}}});
}

// Carries no is_first, unlike SendEvent. The error code is sent as text, so code 509 arrives as
// "509".
void FirebaseHelper::SendFailEvent(EFirebaseEvent eventName, EFirebaseAction action, std::string_view placement,
                                   const ErrorInfo& errorInfo)
{
    LogEvent(Engine::EnumName(eventName),
             {{Name(EFirebaseParamKey::action), Name(action)},
              {Name(EFirebaseParamKey::placement), std::string(placement)},
              {Name(EFirebaseParamKey::fail_platform), std::string(NameOf(errorInfo.ErrorFromType()))},
              {Name(EFirebaseParamKey::fail_code), std::to_string(errorInfo.ErrorCode())}});
}

// The amount is labelled USD without any conversion, so Revenue() has to be in dollars already. It
// is sent twice, as "value" and as "revenue", and the two must stay equal.
void FirebaseHelper::RevenuePaid(const RevenuePaidInfo& info)
{
    Parameters parameters = RevenueParameters(info);
    parameters.push_back({"currency", std::string("USD")});
    parameters.push_back({"value", info.Revenue()});
    parameters.push_back({"revenue", info.Revenue()});
    LogEvent(Sdk::AppAnalytics::kEventAdImpression, std::move(parameters));
}

void FirebaseHelper::SendInvalidUnitIdEvent(const RevenuePaidInfo& info, std::string_view adType)
{
    Parameters parameters = RevenueParameters(info);
    parameters.push_back({"ad_type", std::string(adType)});
    parameters.push_back({"currency", std::string("USD")});
    parameters.push_back({"value", info.Revenue()});
    parameters.push_back({"revenue", info.Revenue()});
    // Calls the service directly instead of LogEvent, because LogEvent would add the user
    // properties.
    if (Sdk::AppAnalytics* analytics = Sdk::Services::Current().appAnalytics)
        analytics->LogEvent(Engine::EnumName(EFirebaseEvent::ad_impression_invalid), parameters);
}

// Both texts are kept as views, not copies, so they must outlive the handler. The derived classes
// pass string literals, which do.
AdsEventHandler_Firebase::AdsEventHandler_Firebase(std::string_view className, EFirebaseEvent eventName,
                                                   std::string_view firstKey)
    : _className(className),
      _eventName(eventName),
      _firstKey(firstKey)
{
}

// A key that was never written reads as 1, so a fresh install counts as first. The value is read
// on each call, with no copy in the handler.
bool AdsEventHandler_Firebase::IsFirst() const
{
    return Engine::Prefs::GetInt(_firstKey, 1) == 1;
}

void AdsEventHandler_Firebase::SetIsFirst(bool isFirst)
{
    Engine::Prefs::SetInt(_firstKey, isFirst ? 1 : 0);
}

// The flag is read once, so the debug line and the event agree on it.
void AdsEventHandler_Firebase::Send(std::string_view method, EFirebaseAction action, std::string_view placement)
{
    const bool isFirst = IsFirst();
    DebugLogger::Log(_className, method,
                     fmt::format("placement: {},  isFirst: {}", placement, isFirst ? "True" : "False"));
    FirebaseHelper::SendEvent(_eventName, action, placement, isFirst);
}

// Failures neither read nor clear the first-show flag: if the first show fails, the next attempt
// is still reported as first.
void AdsEventHandler_Firebase::SendFail(std::string_view method, EFirebaseAction action, std::string_view placement,
                                        const ErrorInfo& errorInfo)
{
    DebugLogger::Log(_className, method, FailText(placement, errorInfo));
    FirebaseHelper::SendFailEvent(_eventName, action, placement, errorInfo);
}

void AdsEventHandler_Firebase::Load(std::string_view placement)
{
    Send("Load", EFirebaseAction::load, placement);
}

void AdsEventHandler_Firebase::FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFail("FailedToLoad", EFirebaseAction::fail_load, placement, errorInfo);
}

void AdsEventHandler_Firebase::Loaded(std::string_view placement)
{
    Send("Loaded", EFirebaseAction::loaded, placement);
}

void AdsEventHandler_Firebase::Prompt(std::string_view placement)
{
    Send("Prompt", EFirebaseAction::prompt, placement);
}

void AdsEventHandler_Firebase::Start(std::string_view placement)
{
    Send("Start", EFirebaseAction::start, placement);
}

void AdsEventHandler_Firebase::FailedToStart(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFail("FailedToStart", EFirebaseAction::fail_start, placement, errorInfo);
}

void AdsEventHandler_Firebase::Show(std::string_view placement)
{
    Send("Show", EFirebaseAction::show, placement);
    // Must follow Send, which reads the flag. The first show goes out with is_first 1 and later
    // events of this kind with 0; clearing it earlier would report even the first show as 0.
    SetIsFirst(false);
}

void AdsEventHandler_Firebase::FailedToShow(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFail("FailedToShow", EFirebaseAction::fail_show, placement, errorInfo);
}

void AdsEventHandler_Firebase::Complete(std::string_view placement)
{
    Send("Complete", EFirebaseAction::complete, placement);
}

void AdsEventHandler_Firebase::FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFail("FailedToComplete", EFirebaseAction::fail_complete, placement, errorInfo);
}

// Does not use Send because the debug text names an ad unit id, not a placement. In the event the
// id travels under the placement key. A click that follows a show has is_first 0, as Show has
// cleared the flag by then.
void AdsEventHandler_Firebase::Click(std::string_view adUnitId)
{
    DebugLogger::Log(_className, "Click", fmt::format("adUnitId: {}", adUnitId));
    FirebaseHelper::SendEvent(_eventName, EFirebaseAction::click, adUnitId, IsFirst());
}

// The adUnitId argument reaches just the debug line; the event takes the unit id from info.
void AdsEventHandler_Firebase::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    DebugLogger::Log(_className, "RevenuePaid", RevenueText(adUnitId, info));
    FirebaseHelper::RevenuePaid(info);
}

// Each kind of ad has its own Prefs key, so a first interstitial does not use up the first
// rewarded ad or banner. Changing a key makes the flag read as first again on devices that had
// cleared it.
InterstitialEventHandler_Firebase::InterstitialEventHandler_Firebase()
    : AdsEventHandler_Firebase("InterstitialEventHandler_Firebase", EFirebaseEvent::ad_interstitial, "av2_ieh_if")
{
}

void InterstitialEventHandler_Firebase::SendInvalidUnitIdEvent(const RevenuePaidInfo& info)
{
    DebugLogger::Log(ClassName(), "SendInvalidUnitIdEvent", RevenueText(info.AdUnitId(), info));
    FirebaseHelper::SendInvalidUnitIdEvent(info, "interstitial");
}

RewardedEventHandler_Firebase::RewardedEventHandler_Firebase()
    : AdsEventHandler_Firebase("RewardedEventHandler_Firebase", EFirebaseEvent::ad_rewarded, "av2_reh_if")
{
}

// The ad type sent here is "reward_video", which differs from the event name ad_rewarded used for
// the other rewarded events.
void RewardedEventHandler_Firebase::SendInvalidUnitIdEvent(const RevenuePaidInfo& info)
{
    DebugLogger::Log(ClassName(), "SendInvalidUnitIdEvent", RevenueText(info.AdUnitId(), info));
    FirebaseHelper::SendInvalidUnitIdEvent(info, "reward_video");
}

BannerEventHandler_Firebase::BannerEventHandler_Firebase()
    : AdsEventHandler_Firebase("BannerEventHandler_Firebase", EFirebaseEvent::ad_banner, "av2_beh_if")
{
}

namespace
{

// The direction lies in the event name, not in the sign: a Sink of 50 is spend_virtual_currency
// with value 50, not -50. Empty placement or item texts are still sent, unlike empty stage texts.
void SendResource(EFirebaseEvent event, std::string_view currency, int amount, std::string_view placement,
                  std::string_view itemId)
{
    LogEvent(Engine::EnumName(event), {{Name(EFirebaseParamKey::virtual_currency_name), std::string(currency)},
                                       {Name(EFirebaseParamKey::value), int64_t{amount}},
                                       {Name(EFirebaseParamKey::placement), std::string(placement)},
                                       {Name(EFirebaseParamKey::item_name), std::string(itemId)}});
}

} // namespace

void ResourceEventHandler_Firebase::Source(std::string_view currency, int amount, std::string_view placement,
                                           std::string_view itemId)
{
    SendResource(EFirebaseEvent::earn_virtual_currency, currency, amount, placement, itemId);
}

void ResourceEventHandler_Firebase::Sink(std::string_view currency, int amount, std::string_view placement,
                                         std::string_view itemId)
{
    SendResource(EFirebaseEvent::spend_virtual_currency, currency, amount, placement, itemId);
}

// A null list means no parameters of that kind. Order is strings, longs, doubles, then user
// properties. Strings with an empty value are left out, while a zero number is sent. Repeated
// names are not merged.
void CustomEventHandler_Firebase::SendCustomEvent(std::string_view eventName,
                                                  const std::vector<CustomEventStringParam>* stringParams,
                                                  const std::vector<CustomEventLongParam>* longParams,
                                                  const std::vector<CustomEventDoubleParam>* doubleParams)
{
    // Traced before each step, so the last line in the log shows which step was reached if one of
    // them does not return.
    const auto trace = [](std::string_view step) {
        DebugLogger::Log("CustomEventHandler_Firebase", "SendCustomEvent", step);
    };
    trace("Begin");
    Parameters parameters;
    trace("TryAppend String Param");
    if (stringParams)
        for (const CustomEventStringParam& param : *stringParams)
            if (!param.Value.empty())
                parameters.push_back({param.Name, param.Value});
    trace("TryAppend Long Param");
    if (longParams)
        for (const CustomEventLongParam& param : *longParams)
            parameters.push_back({param.Name, param.Value});
    trace("TryAppend Double Param");
    if (doubleParams)
        for (const CustomEventDoubleParam& param : *doubleParams)
            parameters.push_back({param.Name, param.Value});
    trace("TryAppendUserPropertiesToFBParam");
    AnalyticsSender::TryAppendUserPropertiesToFBParam(&parameters);
    trace("LogEvent");
    if (Sdk::AppAnalytics* analytics = Sdk::Services::Current().appAnalytics)
        analytics->LogEvent(eventName, parameters);
    // Written whether or not there was a service, so "End" does not prove that the event was sent.
    trace("End");
}

// The action is free text from the caller, not an EFirebaseAction, and the event name is a literal
// with no entry in EFirebaseEvent.
void MobileNotificationEventHandler_Firebase::Send(std::string_view action, std::string_view placement)
{
    DebugLogger::Log("MobileNotificationEventHandler_Firebase", "Send",
                     fmt::format("action: {},  placement: {}", action, placement));
    LogEvent("notification", {{Name(EFirebaseParamKey::action), std::string(action)},
                              {Name(EFirebaseParamKey::placement), std::string(placement)}});
}

namespace
{

// Gates the stage events alone. A missing SDK and one that is not yet initialized count the same,
// and the check is repeated for each event.
bool IsSocialUp()
{
    const Sdk::SocialSdk* social = Sdk::Services::Current().social;
    return social && social->IsInitialized();
}

// Leaves the key out altogether when there is no text, so a stage without a world has no world_id
// instead of a blank one.
void AddIfAny(Parameters& parameters, EFirebaseParamKey key, const std::string& text)
{
    if (!text.empty())
        parameters.push_back({Name(key), text});
}

} // namespace

// This first value is never reported: _last begins with an empty stage text, which TextsOf never
// yields, so an end with no start before it cannot match.
StageEventHandler_Firebase::StageEventHandler_Firebase() : _startTime(Engine::Time::Local()) {}

// Three digits is a minimum width, not a limit: 1234 stays "1234", and -1 becomes "-01".
std::string StageEventHandler_Firebase::TypeIdToStr(std::string_view type, int id)
{
    return fmt::format("{}_{:03}", type, id);
}

// Typed shapes bring their own names, the others take the prefixes from the settings. World 2 of
// type "desert" with stage 15 of type "level" gives "desert_002" and "level_015". The world stays
// empty when the shape has none.
StageEventHandler_Firebase::Texts StageEventHandler_Firebase::TextsOf(const StageShape& shape)
{
    const AnalyticsV2Settings::StageSettingsRecord& texts = StageTexts();
    Texts result;
    if (shape.IsTyped())
    {
        if (shape.HasWorld())
            result.world = TypeIdToStr(shape.worldType, shape.worldId);
        result.stage = TypeIdToStr(shape.stageType, shape.stageId);
    }
    else
    {
        if (shape.HasWorld())
            result.world = TypeIdToStr(texts.Prefix_World(), shape.worldId);
        result.stage = TypeIdToStr(texts.Prefix_Stage(), shape.stageId);
    }
    result.state = std::string(shape.stateName);
    return result;
}

void StageEventHandler_Firebase::OnStart(const StageShape& shape)
{
    SendStartEvent(TextsOf(shape));
}

void StageEventHandler_Firebase::OnComplete(const StageShape& shape, int /*score*/)
{
    SendEndEvent(TextsOf(shape), true);
}

void StageEventHandler_Firebase::OnFail(const StageShape& shape)
{
    SendEndEvent(TextsOf(shape), false);
}

void StageEventHandler_Firebase::SendStartEvent(const Texts& texts)
{
    // Recorded before the SDK check, so a stage started while the SDK was down still gets its time
    // spent if the SDK is up at the end. Starting the same stage again restarts the clock.
    _startTime = Engine::Time::Local();
    _last = texts;
    if (!IsSocialUp())
        return;
    Parameters parameters;
    AddIfAny(parameters, EFirebaseParamKey::world_id, texts.world);
    AddIfAny(parameters, EFirebaseParamKey::stage_id, texts.stage);
    AddIfAny(parameters, EFirebaseParamKey::stage_state, texts.state);
    LogEvent(Engine::EnumName(EFirebaseEvent::level_start), std::move(parameters));
}

// success and fail are complements: 1 and 0 on completion, 0 and 1 on failure. The start record is
// not cleared, so a second end of the same stage measures from the same start.
void StageEventHandler_Firebase::SendEndEvent(const Texts& texts, bool isComplete) const
{
    if (!IsSocialUp())
        return;
    Parameters parameters{{Name(EFirebaseParamKey::success), int64_t{isComplete ? 1 : 0}},
                          {Name(EFirebaseParamKey::fail), int64_t{isComplete ? 0 : 1}}};
    AddIfAny(parameters, EFirebaseParamKey::world_id, texts.world);
    AddIfAny(parameters, EFirebaseParamKey::stage_id, texts.stage);
    AddIfAny(parameters, EFirebaseParamKey::stage_state, texts.state);
    // World, stage and state must all equal those of the last start; otherwise the start time
    // belongs to another stage and timespent is left out. The value is in seconds with fractions,
    // so a minute and a half is 90.0.
    if (texts == _last)
        parameters.push_back({Name(EFirebaseParamKey::timespent),
                              std::chrono::duration<double>(Engine::Time::Local() - _startTime).count()});
    LogEvent(Engine::EnumName(EFirebaseEvent::level_end), std::move(parameters));
}

} // namespace Quillet::Core::AnalyticsV2::Handlers
