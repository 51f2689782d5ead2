/*
 * Adds the staff office's field and guide steps to the office pay pad.
 */
#include "game/areas/hr_upgrade_area_open_area.h"

#include "engine/assets/fields.h"
#include "game/core/analytics_manager.h"

void HRUpgradeAreaOpenArea::Fields(Engine::FieldList& fields)
{
    OfficeOpenArea::Fields(fields);
    fields("hrUpgradeArea", hrUpgradeArea);
}

OfficeOpenArea::Steps HRUpgradeAreaOpenArea::GuideSteps() const
{
    // The funnel event goes with the first step, at the last unit's landing.
    return {GuideStep::OpenHROffice, GuideStep::OpenUpgradeOffice, &AnalyticsManager::CreateHROffice};
}
