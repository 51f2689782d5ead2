#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/core/item_type.h"
#include "game/stations/area.h"

class Item;
class Worker;

/// Brews one kind of goods into a stack that the player and the staff pick up.
class CoffeeMachine : public Area
{
public:
    /// Equal to the node's grade; the machine reads its tuning by it.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    ItemType IngredientType() const { return _ingredientType; }
    /// The made goods; the top is the last.
    Engine::List<Engine::Ref<Item>>& Ingredients() { return _ingredients; }
    /// The pickup point.
    Engine::Transform& CoffeeTransform() const;
    /// Re-lays the made goods after one was taken, dropping entries that are gone.
    void ItemReposition();
    /// Restores `count` cups, never beyond the maximum.
    void SetCount(int count);

    void Fields(Engine::FieldList& fields) override;

    /// Set by a fresh build: the next item comes at once.
    bool firstCreate = false;
    Engine::Ref<Worker> workerTarget;
    bool workerPickupEnter = false;
    bool isPlayerEnter = false;

protected:
    int _level = 0;
    ItemType _ingredientType = ItemType::Coffee;
    Engine::List<Engine::Ref<Item>> _ingredients;
    Engine::Ref<Engine::Object> _coffeeTransform;
};
