/*
 * Sends ad revenue and milestone events to the attribution service. A shown interstitial or
 * rewarded video raises the player's saved counts, and the new counts are looked up in
 * `AdjustEventSettings`; stage starts and completions are looked up by stage id in the same way. A
 * milestone without a token is dropped before it is logged or sent. The service may be absent, in
 * which case events are still logged and counts still rise.
 */
#include "framework/analytics/adjust_handlers.h"

#include "engine/core/enum_names.h"
#include "framework/analytics/debug_logger.h"
#include "framework/analytics/stage_texts.h"
#include "framework/core/user.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/services.h"

#include <fmt/format.h>

#include <optional>
#include <string>

namespace Quillet::Core::AnalyticsV2::Handlers
{
namespace
{

using Settings = AdjustEventSettings;
using ValueStyle = Settings::ESpecificValueStyle;
using ActionStyle = Settings::ESpecificActionStyle;

/// The milestone's token, when the settings give one that is not empty.
std::optional<std::string> TokenOf(ValueStyle valueStyle, ActionStyle actionStyle, int value)
{
    std::string token;
    // An entry with an empty token counts as no milestone, so callers have one case to test.
    if (!Settings::Instance().TryGetSpecificEventToken(valueStyle, actionStyle, value, token) || token.empty())
        return std::nullopt;
    return token;
}

void Track(const std::string& token)
{
    if (Sdk::AttributionService* attribution = Sdk::Services::Current().attribution)
        attribution->TrackEvent(token);
}

/// A stage's start or end milestone.
void SendLevelEvent(ActionStyle actionStyle, std::string_view method, int stageId)
{
    // Stage 7 is looked up as "10_1_7" at its start and as "10_2_7" at its end.
    const std::optional<std::string> token = TokenOf(ValueStyle::Level, actionStyle, stageId);
    if (!token)
        return;
    DebugLogger::Log("StageEventHandler_Adjust", method, fmt::format("valueStyle: Level,  stageId: {}", stageId));
    Track(*token);
}

} // namespace

void AdsEventHandler_Adjust::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    // Logged before the service is looked for, so the log shows the revenue even when there is no
    // service to receive it.
    DebugLogger::Log(_className, "RevenuePaid", RevenueText(adUnitId, info));
    Sdk::AttributionService* attribution = Sdk::Services::Current().attribution;
    if (!attribution)
        return;
    attribution->TrackAdRevenue({.source = "applovin_max_sdk",
                                 .revenue = info.Revenue(),
                                 .currency = "USD",
                                 .adNetwork = info.NetworkName(),
                                 .adUnit = info.AdUnitId(),
                                 .placement = info.Placement()});
}

void AdsEventHandler_Adjust::CountImpression(ValueStyle kind)
{
    // Two counts go up for one ad: the total and that of its kind. Kinds other than interstitial
    // go to the rewarded count.
    User::SetAdImpressionCount(User::AdImpressionCount() + 1);
    const bool isInterstitial = kind == ValueStyle::AdImpression_Interstitial;
    if (isInterstitial)
        User::SetIsImpressionCount(User::IsImpressionCount() + 1);
    else
        User::SetRvImpressionCount(User::RvImpressionCount() + 1);
    // Saved before the milestones are sent, so the stored counts already include this ad when its
    // events go out.
    User::Save();
    // If the fifth ad overall is the second interstitial, "20_3_5" is looked up here and "21_3_2"
    // on the next line, so one ad may send two events.
    TrySendImpressionEvent(ValueStyle::AdImpression_All, User::AdImpressionCount());
    TrySendImpressionEvent(kind, isInterstitial ? User::IsImpressionCount() : User::RvImpressionCount());
}

void AdsEventHandler_Adjust::TrySendImpressionEvent(ValueStyle valueStyle, int value) const
{
    // The value must equal the milestone's exactly. This works because the counts rise by one and
    // so do not step over a value.
    const std::optional<std::string> token = TokenOf(valueStyle, ActionStyle::Allways, value);
    if (!token)
        return;
    DebugLogger::Log(_className, "TrySendImpressionEvent",
                     fmt::format("valueStyle: {},  value: {}", Engine::EnumName(valueStyle), value));
    Track(*token);
}

void InterstitialEventHandler_Adjust::Start(std::string_view placement)
{
    // Logs and counts nothing; the impression is counted in `Show`.
    DebugLogger::Log(ClassName(), "Start", fmt::format("placement: {}", placement));
}

void InterstitialEventHandler_Adjust::Show(std::string_view placement)
{
    DebugLogger::Log(ClassName(), "Show", fmt::format("placement: {}", placement));
    CountImpression(ValueStyle::AdImpression_Interstitial);
}

void RewardedEventHandler_Adjust::Show(std::string_view placement)
{
    DebugLogger::Log(ClassName(), "Show", fmt::format("placement: {}", placement));
    CountImpression(ValueStyle::AdImpression_RewardedVideo);
}

bool StageEventHandler_Adjust::Matches(const StageShape& shape)
{
    // A stage without a type always passes. A typed one must have the settings' stage type, and
    // its world is compared when it has one.
    if (!shape.IsTyped())
        return true;
    const AnalyticsV2Settings::StageSettingsRecord& texts = StageTexts();
    if (shape.stageType != texts.AdjustKey_Stage())
        return false;
    return !shape.HasWorld() || shape.worldType == texts.AdjustKey_World();
}

void StageEventHandler_Adjust::OnStart(const StageShape& shape)
{
    if (Matches(shape))
        SendStartEvent(shape.stageId);
}

void StageEventHandler_Adjust::OnComplete(const StageShape& shape, int /*score*/)
{
    // The score plays no part: a completed stage sends its end milestone whatever the result.
    if (Matches(shape))
        SendCompleteEvent(shape.stageId);
}

// Failing sends nothing; the settings' action styles have no value for it.
void StageEventHandler_Adjust::OnFail(const StageShape& /*shape*/) {}

void StageEventHandler_Adjust::SendStartEvent(int stageId)
{
    SendLevelEvent(ActionStyle::Start, "SendStartEvent", stageId);
}

void StageEventHandler_Adjust::SendCompleteEvent(int stageId)
{
    SendLevelEvent(ActionStyle::End, "SendCompleteEvent", stageId);
}

} // namespace Quillet::Core::AnalyticsV2::Handlers
