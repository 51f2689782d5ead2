/*
 * Supplies the goods table's part of the dining build spot: the object that tells whether it is
 * built, its icon, and its registration with the game. The table and its money pile are listed
 * separately, as a table may have no pile.
 */
#include "game/areas/goods_table_create_area.h"

#include "engine/assets/fields.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/stations/goods_table.h"
#include "game/stations/money_area.h"

using namespace Engine;

void GoodsTableCreateArea::Fields(FieldList& fields)
{
    DiningCreateArea::Fields(fields);
    fields("createGoodsTable", createGoodsTable);
}

Ref<Object> GoodsTableCreateArea::Target() const
{
    return createGoodsTable ? &createGoodsTable->Owner() : nullptr;
}

std::string_view GoodsTableCreateArea::IconName() const
{
    // The icon follows the goods sold, so a table of CoffeePackage2 shows "package".
    return createGoodsTable ? IconOf(createGoodsTable->goods.itemType) : "doughnut";
}

void GoodsTableCreateArea::SwitchOn(bool recountsProgress)
{
    if (!createGoodsTable)
        return;
    GameManager& game = *Singletons::gameManager;
    GoodsTable& table = *createGoodsTable;
    table.Owner().SetActive(true);
    if (recountsProgress)
        game.StageProgressCheck(Transform().Position(), true);
    // The lists are searched first, so a repeated call adds no second entry.
    if (!game.GoodsTables().Contains(createGoodsTable))
        game.GoodsTables().Add(createGoodsTable);
    if (table.moneyArea && !game.MoneyAreas().Contains(table.moneyArea))
        game.MoneyAreas().Add(table.moneyArea);
}
