#include "game/stations/goods_table.h"

#include "engine/assets/fields.h"

// The goods table sells nothing yet: these keep its place in the scene for the customers.

Engine::Transform& GoodsTable::CustomerTargtet() const
{
    return *_customerTarget;
}
void GoodsTable::PickupGoods(Customer& /*customer*/) {}
void GoodsTable::Fields(Engine::FieldList& /*fields*/) {}
