/*
 * Makes a group of customers' tables one build: the first table stands for the group as the
 * target, and SwitchOn activates each table that is set and registers it and its money area with
 * the game manager.
 */
#include "game/areas/table_create_area.h"

#include "engine/assets/fields.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/stations/money_area.h"
#include "game/stations/table.h"

using namespace Engine;

void TableCreateArea::Fields(FieldList& fields)
{
    DiningCreateArea::Fields(fields);
    fields("createTables", createTables);
}

Ref<Object> TableCreateArea::Target() const
{
    if (createTables.IsEmpty() || !createTables[0])
        return nullptr;
    return &createTables[0]->Owner();
}

void TableCreateArea::SwitchOn(bool recountsProgress)
{
    GameManager& game = *Singletons::gameManager;
    for (const Ref<Table>& table : createTables)
    {
        if (!table)
            continue;
        table->Owner().SetActive(true);
        if (recountsProgress)
            game.StageProgressCheck(Transform().Position(), true);
        // The membership tests let SwitchOn run again for tables already listed without adding
        // them twice.
        if (!game.Tables().Contains(table))
            game.Tables().Add(table);
        if (table->moneyArea && !game.MoneyAreas().Contains(table->moneyArea))
            game.MoneyAreas().Add(table->moneyArea);
    }
}
