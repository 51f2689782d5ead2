#include "game/areas/upgrade_area.h"

#include "engine/assets/fields.h"

void UpgradeArea::SetPrice(const CostMap& cost)
{
    upgradeCost = cost;
}

void UpgradeArea::SetSprite(Engine::Asset<Engine::Sprite> /*sprite1*/, Engine::Asset<Engine::Sprite> /*sprite2*/)
{
    // The pad shows no icons yet.
}

void UpgradeArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("adObject", adObject);
    fields("adSlide", adSlide);
    fields("costObject", costObject);
    fields("slide", slide);
}
