#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/core/item_type.h"
#include "game/stations/area.h"
#include "game/stations/item_stack.h"

class Item;
class Worker;

/// Packs coffee into packages: coffee comes in on one side, packages wait on the other. So far it keeps its two
/// stacks and their restore; the packing comes with the drive-through.
class PackageTable : public Area
{
public:
    PackageTable();

    /// Restores the coffee waiting to be packed.
    void SetIngredientCount(int count);
    /// Restores the finished packages.
    void SetItemCount(int count);
    /// What the save keeps of the coffee: the cups waiting to be packed.
    int SavedIngredientCount() const { return _storageIngredients.Count(); }

    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    /// Finished packages; the top is the last.
    Engine::List<Engine::Ref<Item>>& StorageItems() { return _storageItems.Items(); }
    void ItemReposition();
    /// Coffee waiting to be packed.
    Engine::List<Engine::Ref<Item>>& StorageIngredients() { return _storageIngredients.Items(); }
    int MaxIngredientValue() const { return _maxIngredientValue; }
    void IngredientReposition();

    void Fields(Engine::FieldList& fields) override;

    ItemType ingredientType = ItemType::Coffee;
    /// The package kind it makes.
    ItemType itemType = ItemType::CoffeePackage;
    Engine::Ref<Engine::Object> ingredientsTransform;
    Engine::Ref<Engine::Object> itemsTransform;
    Engine::Ref<Engine::Object> workerObject;
    Engine::Ref<Worker> workerIngredientTarget;
    bool workerIngredientStorageEnter = false;
    Engine::Ref<Worker> workerItemTarget;
    bool workerItemPickupEnter = false;
    bool isPlayerIngredientEnter = false;
    bool isPlayerItemEnter = false;

protected:
    int _level = 0;
    int _maxIngredientValue = 50;
    ItemStack _storageItems;
    ItemStack _storageIngredients;
};
