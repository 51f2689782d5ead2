/*
 * Adds the office reference to the base pad's fields and supplies the guide steps and the
 * analytics event that go with this office.
 */
#include "game/areas/player_upgrade_area_open_area.h"

#include "engine/assets/fields.h"
#include "game/core/analytics_manager.h"

void PlayerUpgradeAreaOpenArea::Fields(Engine::FieldList& fields)
{
    OfficeOpenArea::Fields(fields);
    fields("playerUpgradeArea", playerUpgradeArea);
}

OfficeOpenArea::Steps PlayerUpgradeAreaOpenArea::GuideSteps() const
{
    return {GuideStep::OpenUpgradeOffice, GuideStep::CreateDriveThru, &AnalyticsManager::CreatePlayerOffice};
}
