/*
 * Pairs the settings' members with their keys for the engine's FieldList, the nested stage texts
 * through a Fields of their own. The strings are the stored keys, so renaming a member must leave
 * them alone.
 */
#include "framework/analytics/analytics_v2_settings.h"

#include "engine/assets/fields.h"

namespace Quillet::Core::AnalyticsV2
{

void AnalyticsV2Settings::StageSettingsRecord::Fields(Engine::FieldList& fields)
{
    fields("_prefix_world", _prefix_world);
    fields("_prefix_stage", _prefix_stage);
    fields("_adjust_world", _adjust_world);
    fields("_adjust_stage", _adjust_stage);
}

void AnalyticsV2Settings::Fields(Engine::FieldList& fields)
{
    fields("_useLog", _useLog);
    fields("_useStageAutoFunnel", _useStageAutoFunnel);
    fields("_autoFunnelLastStage", _autoFunnelLastStage);
    fields("_stageSetting", _stageSetting);
}

} // namespace Quillet::Core::AnalyticsV2
