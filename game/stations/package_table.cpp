#include "game/stations/package_table.h"

#include "engine/assets/fields.h"

// The package table packs nothing yet: these keep its place in the scene and its lists for the staff.

void PackageTable::ItemReposition() {}
int PackageTable::MaxIngredientValue() const
{
    return 0;
}
void PackageTable::IngredientReposition() {}
void PackageTable::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
}
void PackageTable::SetIngredientCount(int /*count*/) {}
void PackageTable::SetItemCount(int /*count*/) {}
