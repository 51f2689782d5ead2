#include "game/stations/package_table.h"

#include "engine/assets/fields.h"

PackageTable::PackageTable()
{
    isOutlineTween = false;
}

void PackageTable::Fields(Engine::FieldList& fields)
{
    Area::Fields(fields);
    fields("ingredientType", ingredientType);
    fields("ingredientsTransform", ingredientsTransform);
    fields("itemType", itemType);
    fields("itemsTransform", itemsTransform);
    fields("workerObject", workerObject);
    fields("_maxIngredientValue", _maxIngredientValue);
}

void PackageTable::SetIngredientCount(int count)
{
    _storageIngredients.Restore(ingredientType, *ingredientsTransform, count);
}

void PackageTable::SetItemCount(int count)
{
    _storageItems.Restore(itemType, *itemsTransform, count);
}

void PackageTable::ItemReposition()
{
    _storageItems.LayColumn();
}

void PackageTable::IngredientReposition()
{
    _storageIngredients.LayColumn();
}
