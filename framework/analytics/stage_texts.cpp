/*
 * Looks the settings up afresh on each call and returns a reference, backed by a static default
 * when the pointer is null.
 */
#include "framework/analytics/stage_texts.h"

#include "framework/analytics/analytics_sender.h"

namespace Quillet::Core::AnalyticsV2
{

const AnalyticsV2Settings::StageSettingsRecord& StageTexts()
{
    static const AnalyticsV2Settings kNewAsset;
    const AnalyticsV2Settings* settings = AnalyticsSender::Settings();
    return (settings ? *settings : kNewAsset).StageSettings();
}

} // namespace Quillet::Core::AnalyticsV2
