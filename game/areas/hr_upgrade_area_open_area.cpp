#include "game/areas/hr_upgrade_area_open_area.h"

#include "engine/assets/fields.h"

void HRUpgradeAreaOpenArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
}

void HRUpgradeAreaOpenArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("hrUpgradeArea", hrUpgradeArea);
}
