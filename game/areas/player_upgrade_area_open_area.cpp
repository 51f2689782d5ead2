#include "game/areas/player_upgrade_area_open_area.h"

#include "engine/assets/fields.h"

void PlayerUpgradeAreaOpenArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
}

void PlayerUpgradeAreaOpenArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("playerUpgradeArea", playerUpgradeArea);
}
