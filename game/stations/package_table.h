#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/core/item_type.h"
#include "game/stations/area.h"

class Item;
class Worker;

/// Packs coffee into packages: coffee comes in on one side, packages wait on the other.
class PackageTable : public Area
{
public:
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    /// Finished packages; the top is the last.
    Engine::List<Engine::Ref<Item>>& StorageItems() { return _storageItems; }
    void ItemReposition();
    /// Coffee waiting to be packed.
    Engine::List<Engine::Ref<Item>>& StorageIngredients() { return _storageIngredients; }
    int MaxIngredientValue() const;
    void IngredientReposition();
    /// Restore the coffee held and the packages waiting.
    void SetIngredientCount(int count);
    void SetItemCount(int count);

    void Fields(Engine::FieldList& fields) override;

    ItemType ingredientType = ItemType::Coffee;
    /// The tray being packed; an empty slot holds nothing.
    Engine::List<Engine::Ref<Item>> coffee;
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
    Engine::List<Engine::Ref<Item>> _storageItems;
    Engine::List<Engine::Ref<Item>> _storageIngredients;
};
