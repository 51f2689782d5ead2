/*
 * Reports ad, resource, design, funnel and stage callbacks to Sdk::GameAnalytics. Ad events take
 * their type from the handler's constructor and mostly go through Send or SendFailure; stages
 * become progression events of up to three levels; funnel steps are put together as one name and
 * sent as design events. The stage callbacks feed two separate handlers here, one for progression
 * and one for the tutorial funnel, and their texts are formatted differently. The service is
 * looked up for each event, and without it the event is dropped.
 */
#include "framework/analytics/game_analytics_handlers.h"

#include "framework/analytics/analytics_sender.h"
#include "framework/analytics/debug_logger.h"
#include "framework/analytics/stage_texts.h"
#include "framework/sdk/services.h"

#include <fmt/format.h>

#include <optional>

namespace Quillet::Core::AnalyticsV2::Handlers
{
namespace
{

using Sdk::GameAnalytics;
using AdAction = GameAnalytics::AdAction;
using AdError = GameAnalytics::AdError;
using AdType = GameAnalytics::AdType;

// May return null, so callers check before use. Nothing keeps the pointer between events, which
// lets a service that is set up later be picked up.
GameAnalytics* Service()
{
    return Sdk::Services::Current().gameAnalytics;
}

// No value is not the same as 0: nullopt is passed on as it is, so the event carries no number.
void Design(const std::string& name, std::optional<float> value = std::nullopt)
{
    if (GameAnalytics* service = Service())
        service->AddDesignEvent(name, value);
}

} // namespace

// The codes below have a meaning just for errors that come from MaxSdk. The same number from
// another source gives Unknown.
AdError GameAnalyticHelper::GetAdError(const ErrorInfo& info)
{
    return info.ErrorFromType() == EErrorFromType::MaxSdk ? GetAdErrorFromMax(info) : AdError::Unknown;
}

// Several codes share one result: 524 and 526 both give UnableToPrecache, while 509 alone gives
// NoFill. A code without a case becomes Unknown, so an unfamiliar one is still reported.
AdError GameAnalyticHelper::GetAdErrorFromMax(const ErrorInfo& info)
{
    switch (info.ErrorCode())
    {
    case 508:
    case 510: return AdError::InternalError;
    case 509: return AdError::NoFill;
    case 520: return AdError::Offline;
    case 524:
    case 526: return AdError::UnableToPrecache;
    case 1022:
    case 1023:
    case 1036:
    case 1037: return AdError::InvalidRequest;
    default: return AdError::Unknown;
    }
}

AdsEventHandler_GameAnalytics::AdsEventHandler_GameAnalytics(std::string_view className, AdType type)
    : _className(className),
      _type(type)
{
}

// Writes no debug line; callers log first, under their own method name.
void AdsEventHandler_GameAnalytics::Send(AdAction action, std::string_view placement) const
{
    if (GameAnalytics* service = Service())
        service->AddAdEvent(action, _type, AnalyticsSender::ADS_SDK_NAME, placement);
}

// Failures to load, start, show and complete all reach the service as FailedShow. The method name
// goes to the debug line alone, so the service can tell them apart by no more than placement and
// error.
void AdsEventHandler_GameAnalytics::SendFailure(std::string_view method, std::string_view placement,
                                                const ErrorInfo& errorInfo) const
{
    DebugLogger::Log(_className, method, FailText(placement, errorInfo));
    if (GameAnalytics* service = Service())
        service->AddAdEvent(AdAction::FailedShow, _type, AnalyticsSender::ADS_SDK_NAME, placement,
                            GameAnalyticHelper::GetAdError(errorInfo));
}

void AdsEventHandler_GameAnalytics::FailedToLoad(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFailure("FailedToLoad", placement, errorInfo);
}

void AdsEventHandler_GameAnalytics::Loaded(std::string_view placement)
{
    DebugLogger::Log(_className, "Loaded", fmt::format("placement: {}", placement));
    Send(AdAction::Loaded, placement);
}

void AdsEventHandler_GameAnalytics::FailedToStart(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFailure("FailedToStart", placement, errorInfo);
}

void AdsEventHandler_GameAnalytics::FailedToShow(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFailure("FailedToShow", placement, errorInfo);
}

InterstitialEventHandler_GameAnalytics::InterstitialEventHandler_GameAnalytics()
    : AdsEventHandler_GameAnalytics("InterstitialEventHandler_GameAnalytics", AdType::Interstitial)
{
}

void InterstitialEventHandler_GameAnalytics::Show(std::string_view placement)
{
    DebugLogger::Log(ClassName(), "Show", fmt::format("placement: {}", placement));
    Send(AdAction::Show, placement);
}

// The ad unit id is passed where other events pass the placement, so clicks and shows of one ad
// are grouped under different texts.
void InterstitialEventHandler_GameAnalytics::Click(std::string_view adUnitId)
{
    DebugLogger::Log(ClassName(), "Click", fmt::format("adUnitId: {}", adUnitId));
    Send(AdAction::Clicked, adUnitId);
}

// Writes the debug line alone; no revenue is sent to this service from here.
void InterstitialEventHandler_GameAnalytics::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    DebugLogger::Log(ClassName(), "RevenuePaid", RevenueText(adUnitId, info));
}

RewardedEventHandler_GameAnalytics::RewardedEventHandler_GameAnalytics()
    : AdsEventHandler_GameAnalytics("RewardedEventHandler_GameAnalytics", AdType::RewardedVideo)
{
}

void RewardedEventHandler_GameAnalytics::Show(std::string_view placement)
{
    DebugLogger::Log(ClassName(), "Show", fmt::format("placement: {}", placement));
    // Fetched once, as the calls below must go to the same service. Without it the debug line is
    // all that remains of the show.
    GameAnalytics* service = Service();
    if (!service)
        return;
    service->StartTimer(placement);
    const int64_t duration = service->StopTimer(placement);
    service->AddAdEvent(AdAction::Show, AdType::RewardedVideo, AnalyticsSender::ADS_SDK_NAME, placement, duration);
}

// Completion of a rewarded ad is reported as RewardReceived, not as a second show.
void RewardedEventHandler_GameAnalytics::Complete(std::string_view placement)
{
    DebugLogger::Log(ClassName(), "Complete", fmt::format("placement: {}", placement));
    Send(AdAction::RewardReceived, placement);
}

void RewardedEventHandler_GameAnalytics::FailedToComplete(std::string_view placement, const ErrorInfo& errorInfo)
{
    SendFailure("FailedToComplete", placement, errorInfo);
}

void RewardedEventHandler_GameAnalytics::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    DebugLogger::Log(ClassName(), "RevenuePaid", RevenueText(adUnitId, info));
}

BannerEventHandler_GameAnalytics::BannerEventHandler_GameAnalytics()
    : AdsEventHandler_GameAnalytics("BannerEventHandler_GameAnalytics", AdType::Banner)
{
}

void BannerEventHandler_GameAnalytics::Click(std::string_view adUnitId)
{
    DebugLogger::Log(ClassName(), "Click", fmt::format("adUnitId: {}", adUnitId));
    Send(AdAction::Clicked, adUnitId);
}

// The amount becomes a float, which holds whole numbers exactly up to 16777216; 16777217 would
// arrive as 16777216. The direction is given by the flow, so the sign of the amount is left as the
// caller passed it.
void ResourceEventHandler_GameAnalytics::Source(std::string_view currency, int amount, std::string_view placement,
                                                std::string_view itemId)
{
    if (GameAnalytics* service = Service())
        service->AddResourceEvent(GameAnalytics::ResourceFlow::Source, currency, static_cast<float>(amount), placement,
                                  itemId);
}

void ResourceEventHandler_GameAnalytics::Sink(std::string_view currency, int amount, std::string_view placement,
                                              std::string_view itemId)
{
    if (GameAnalytics* service = Service())
        service->AddResourceEvent(GameAnalytics::ResourceFlow::Sink, currency, static_cast<float>(amount), placement,
                                  itemId);
}

void DesignEventHandler_GameAnalytics::OnEvent(const std::string& name, std::optional<float> value)
{
    Design(name, value);
}

// The log text is the middle part of the event name, between category and action, although it is
// the last argument here. Funnel events carry no value.
void FunnelEventHandler_GameAnalytics::SendFunnelEvent(EFunnelCategory category, EFunnelAction action,
                                                       std::string_view eventLog)
{
    Design(FunnelEventName(category, eventLog, action));
}

// The number is not padded: world 7 ends in "_7" here, where the Firebase handler sends "_007".
// The two services' stage texts therefore do not match character by character.
std::string StageEventHandler_GameAnalytics::GetProgressionWorld(int worldId)
{
    return fmt::format("{}_{}", StageTexts().Prefix_World(), worldId);
}

std::string StageEventHandler_GameAnalytics::GetProgressionStage(int stageId)
{
    return fmt::format("{}_{}", StageTexts().Prefix_Stage(), stageId);
}

namespace
{

// The levels are filled from the first on; an empty text marks a level that is not used.
struct Progression
{
    std::string first;
    std::string second;
    std::string third;
};

// World 2 of type "desert", stage 15 of type "level" and state "hard" give "desert_2", "level_15"
// and "hard". Untyped shapes use the prefixes from the settings instead.
Progression ProgressionOf(const StageShape& shape)
{
    using Handler = StageEventHandler_GameAnalytics;
    const std::string stage = shape.IsTyped() ? fmt::format("{}_{}", shape.stageType, shape.stageId)
                                              : Handler::GetProgressionStage(shape.stageId);
    // Without a world the stage moves up to the first level, so that the first level is never
    // empty. The state is not passed on in this case.
    if (!shape.HasWorld())
        return {stage, "", ""};
    const std::string world = shape.IsTyped() ? fmt::format("{}_{}", shape.worldType, shape.worldId)
                                              : Handler::GetProgressionWorld(shape.worldId);
    return {world, stage, std::string(shape.stateName)};
}

// A score is given on completion alone; starts and failures pass nullopt, which keeps them
// distinct from a score of 0.
void SendProgression(GameAnalytics::ProgressionStatus status, const StageShape& shape, std::optional<int> score)
{
    GameAnalytics* service = Service();
    if (!service)
        return;
    const Progression texts = ProgressionOf(shape);
    service->AddProgressionEvent(status, texts.first, texts.second, texts.third, score);
}

} // namespace

void StageEventHandler_GameAnalytics::OnStart(const StageShape& shape)
{
    SendProgression(GameAnalytics::ProgressionStatus::Start, shape, std::nullopt);
}

void StageEventHandler_GameAnalytics::OnComplete(const StageShape& shape, int score)
{
    SendProgression(GameAnalytics::ProgressionStatus::Complete, shape, score);
}

void StageEventHandler_GameAnalytics::OnFail(const StageShape& shape)
{
    SendProgression(GameAnalytics::ProgressionStatus::Fail, shape, std::nullopt);
}

namespace
{

// Keeps the funnel to the early stages. The limit itself is still inside: with a last stage of 10,
// stage 10 is sent and 11 is not. Just the stage number counts, so stage 10 of world 3 is sent as
// well.
bool IsBeyondFunnel(const StageShape& shape)
{
    const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
    // Without settings the limit is that of default-constructed ones, so the funnel still works
    // before the sender has any.
    const int last = settings ? settings->AutoFunnelLastStage() : AnalyticsV2Settings().AutoFunnelLastStage();
    return shape.stageId > last;
}

} // namespace

// Names and numbers are joined without an underscore, unlike the progression texts: type "desert"
// 2 with type "level" 15 gives "desert002_level015". Untyped kinds use the fixed World and Level
// names in place of the types. Padding to three digits keeps steps in order when sorted as text,
// up to 999.
std::string StageEventHandler_Funnel::MakeEventLog(const StageShape& shape)
{
    const std::string_view world = NameOf(EFunnelEventKey::World);
    const std::string_view level = NameOf(EFunnelEventKey::Level);
    switch (shape.kind)
    {
    case StageShape::Kind::Stage: return fmt::format("{}{:03}", level, shape.stageId);
    case StageShape::Kind::WorldStage:
        return fmt::format("{}{:03}_{}{:03}", world, shape.worldId, level, shape.stageId);
    case StageShape::Kind::WorldStageState:
        return fmt::format("{}{:03}_{}{:03}_{}", world, shape.worldId, level, shape.stageId, shape.stateName);
    case StageShape::Kind::TypedStage: return fmt::format("{}{:03}", shape.stageType, shape.stageId);
    case StageShape::Kind::TypedWorldStage:
        return fmt::format("{}{:03}_{}{:03}", shape.worldType, shape.worldId, shape.stageType, shape.stageId);
    case StageShape::Kind::TypedWorldStageState:
        return fmt::format("{}{:03}_{}{:03}_{}", shape.worldType, shape.worldId, shape.stageType, shape.stageId,
                           shape.stateName);
    }
    // Reached just for a kind outside the cases above. Leaving out a default lets the compiler
    // warn when a new kind has no case.
    return {};
}

void StageEventHandler_Funnel::OnStart(const StageShape& shape)
{
    if (IsBeyondFunnel(shape))
        return;
    // The very first stage is stage 1 with no world or in world 1. Stage 1 of world 2 is not first
    // and gets a numbered step.
    const bool isFirst = shape.stageId == 1 && (!shape.HasWorld() || shape.worldId == 1);
    std::string step;
    if (isFirst)
        step = std::string(NameOf(EFunnelEventKey::FirstOpen));
    else
    {
        // The numbers alone, whatever the types.
        StageShape numbers = shape;
        // Changes the kind alone; numbers and state stay. Type "desert" 2 with type "level" 15 is
        // thus written with the fixed World and Level names, followed by 002 and 015. OnComplete
        // passes its shape unchanged, so there the types do show.
        if (shape.kind == StageShape::Kind::TypedStage)
            numbers.kind = StageShape::Kind::Stage;
        else if (shape.kind == StageShape::Kind::TypedWorldStage)
            numbers.kind = StageShape::Kind::WorldStage;
        else if (shape.kind == StageShape::Kind::TypedWorldStageState)
            numbers.kind = StageShape::Kind::WorldStageState;
        step = MakeEventLog(numbers);
    }
    Design(FunnelEventName(EFunnelCategory::Tutorial, step, EFunnelAction::Start));
}

// The first stage has no special name here: its end is numbered like the others, although its
// start is sent as FirstOpen. The score is not sent.
void StageEventHandler_Funnel::OnComplete(const StageShape& shape, int /*score*/)
{
    if (IsBeyondFunnel(shape))
        return;
    Design(FunnelEventName(EFunnelCategory::Tutorial, MakeEventLog(shape), EFunnelAction::End));
}

// A failure is no step of the funnel. The start already sent stays without an end until the stage
// is completed, and a retry sends its start again.
void StageEventHandler_Funnel::OnFail(const StageShape& /*shape*/) {}

} // namespace Quillet::Core::AnalyticsV2::Handlers
