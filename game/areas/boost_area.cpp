#include "game/areas/boost_area.h"

#include "engine/assets/fields.h"
#include "game/stations/money_area.h"

void BoostArea::PauseTween()
{
    // The pad has no disappear timer yet.
}

void BoostArea::PlayTween()
{
    // The pad has no disappear timer yet.
}

void BoostArea::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("boostLevel", boostLevel);
    fields("remainTime", remainTime);
    fields("ItemKind", ItemKind);
    fields("ADObjectTransform", ADObjectTransform);
}

void MoneyBoostArea::Fields(Engine::FieldList& fields)
{
    BoostArea::Fields(fields);
    fields("moneyArea", moneyArea);
}
