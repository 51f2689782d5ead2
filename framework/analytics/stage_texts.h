#pragma once

#include "framework/analytics/analytics_v2_settings.h"

namespace Quillet::Core::AnalyticsV2
{

/// The loaded settings' stage texts, or those of a new settings asset when none were loaded.
const AnalyticsV2Settings::StageSettingsRecord& StageTexts();

} // namespace Quillet::Core::AnalyticsV2
