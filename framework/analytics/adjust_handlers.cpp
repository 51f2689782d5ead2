#include "framework/analytics/adjust_handlers.h"

#include "engine/core/enum_names.h"
#include "framework/analytics/debug_logger.h"
#include "framework/analytics/stage_texts.h"
#include "framework/core/user.h"
#include "framework/sdk/attribution_service.h"
#include "framework/sdk/services.h"

#include <fmt/format.h>

#include <string>

namespace Quillet::Core::AnalyticsV2::Handlers
{
namespace
{

using Settings = AdjustEventSettings;
using ValueStyle = Settings::ESpecificValueStyle;
using ActionStyle = Settings::ESpecificActionStyle;

void Track(const std::string& token)
{
    if (Sdk::AttributionService* attribution = Sdk::Services::Current().attribution)
        attribution->TrackEvent(token);
}

} // namespace

void AdsEventHandler_Adjust::RevenuePaid(std::string_view adUnitId, const RevenuePaidInfo& info)
{
    DebugLogger::Log(_className, "RevenuePaid",
                     fmt::format("adUnitId: {},  revenue: {},  networkName: {},  adUnitId: {},  placement: {}",
                                 adUnitId, info.Revenue(), info.NetworkName(), info.AdUnitId(), info.Placement()));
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
    User::SetAdImpressionCount(User::AdImpressionCount() + 1);
    const bool isInterstitial = kind == ValueStyle::AdImpression_Interstitial;
    if (isInterstitial)
        User::SetIsImpressionCount(User::IsImpressionCount() + 1);
    else
        User::SetRvImpressionCount(User::RvImpressionCount() + 1);
    User::Save();
    TrySendImpressionEvent(ValueStyle::AdImpression_All, User::AdImpressionCount());
    TrySendImpressionEvent(kind, isInterstitial ? User::IsImpressionCount() : User::RvImpressionCount());
}

void AdsEventHandler_Adjust::TrySendImpressionEvent(ValueStyle valueStyle, int value) const
{
    std::string token;
    if (!Settings::Instance().TryGetSpecificEventToken(valueStyle, ActionStyle::Allways, value, token) || token.empty())
        return;
    DebugLogger::Log(_className, "TrySendImpressionEvent",
                     fmt::format("valueStyle: {},  value: {}", Engine::EnumName(valueStyle), value));
    Track(token);
}

void InterstitialEventHandler_Adjust::Start(std::string_view placement)
{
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
    if (Matches(shape))
        SendCompleteEvent(shape.stageId);
}

void StageEventHandler_Adjust::OnFail(const StageShape& /*shape*/) {}

void StageEventHandler_Adjust::SendStartEvent(int stageId)
{
    std::string token;
    if (!Settings::Instance().TryGetSpecificEventToken(ValueStyle::Level, ActionStyle::Start, stageId, token) ||
        token.empty())
        return;
    DebugLogger::Log("StageEventHandler_Adjust", "SendStartEvent",
                     fmt::format("valueStyle: Level,  stageId: {}", stageId));
    Track(token);
}

void StageEventHandler_Adjust::SendCompleteEvent(int stageId)
{
    std::string token;
    if (!Settings::Instance().TryGetSpecificEventToken(ValueStyle::Level, ActionStyle::End, stageId, token) ||
        token.empty())
        return;
    DebugLogger::Log("StageEventHandler_Adjust", "SendCompleteEvent",
                     fmt::format("valueStyle: Level,  stageId: {}", stageId));
    Track(token);
}

} // namespace Quillet::Core::AnalyticsV2::Handlers
