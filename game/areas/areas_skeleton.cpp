// Placeholder bodies so that every folder links; each is replaced by the pad's own file.
#include "engine/assets/fields.h"
#include "game/areas/boost_area.h"
#include "game/areas/hr_upgrade_area_open_area.h"
#include "game/areas/move_speed_item.h"
#include "game/areas/player_upgrade_area_open_area.h"
#include "game/areas/upgrade_area.h"

// Stores the price and nothing more: no pad is hidden and no upgrade is finished, even at a price
// of zero.
void UpgradeArea::SetPrice(const CostMap& cost)
{
    upgradeCost = cost;
}
// Drops both sprites, so a build spot that calls this before showing the pad changes no icon.
void UpgradeArea::SetSprite(Engine::Asset<Engine::Sprite> /*sprite1*/, Engine::Asset<Engine::Sprite> /*sprite2*/) {}
void UpgradeArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}

// Replaces the remaining price as a whole; nothing is added to what was there.
void HRUpgradeAreaOpenArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
}
void HRUpgradeAreaOpenArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}

void PlayerUpgradeAreaOpenArea::SetPrice(const CostMap& cost)
{
    curCost = cost;
}
void PlayerUpgradeAreaOpenArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}

void BoostArea::PauseTween() {}
void BoostArea::PlayTween() {}
void BoostArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}
void MoneyBoostArea::Fields(Engine::FieldList& fields)
{
    BoostArea::Fields(fields);
}

// Ignores the index, so whichever kind a speed pad draws, nothing changes here.
void MoveSpeedItem::SelectItem(int /*index*/) {}
void MoveSpeedItem::Fields(Engine::FieldList& /*fields*/) {}
