#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/core/item_type.h"
#include "game/stations/area.h"
#include "game/stations/item_stack.h"
#include "game/stations/player_spot.h"

namespace Engine
{
class Animator;
class SoundSource;
} // namespace Engine

class Item;
class Worker;

/// Brews cups of one kind onto a small grid beside it, up to the maximum of its grade, and hands them to whoever
/// stands at it.
class CoffeeMachine : public PlayerSpot<Area>
{
public:
    /// Seconds after it is shown before a machine brews, and between becoming full and brewing again.
    static constexpr float kWarmUpSeconds = 0.6f;

    void Fields(Engine::FieldList& fields) override;

    /// A cup of `kind` from the pools onto the grid, unless the grid is full.
    void GetItem(ItemType kind);
    /// Drops cups that are gone and puts the others in their places.
    void ItemReposition();
    /// Restores `count` cups, never beyond the maximum.
    void SetCount(int count);

    /// The node's grade; the machine reads its tuning by it.
    int Level() const { return _level; }
    void SetLevel(int level) { _level = level; }
    ItemType IngredientType() const { return _ingredientType; }
    Engine::List<Engine::Ref<Item>>& Ingredients() { return _ingredients.Items(); }
    Engine::Transform& CoffeeTransform() const { return *_coffeeTransform; }
    const Engine::List<float>& Delay() const { return _delay; }
    void SetDelay(Engine::List<float> delay) { _delay = std::move(delay); }
    const Engine::List<int>& MaxValue() const { return _maxValue; }
    void SetMaxValue(Engine::List<int> maxValue) { _maxValue = std::move(maxValue); }
    /// The most cups at the present grade.
    /// At a grade that the station's lists do not reach (a damaged save), the last one they give.
    int CurrentMax() const;
    bool IsFull() const { return _ingredients.Count() >= CurrentMax(); }

    /// Set by a fresh build: the first cup comes without the brewing delay.
    bool firstCreate = false;
    Engine::Ref<Worker> workerTarget;
    bool workerPickupEnter = false;
    bool isPlayerEnter = false;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnPlayerArrived() override;
    void OnPlayerLeft() override;

private:
    void Update() override;
    Engine::Routine MakeIngredients();
    Engine::Routine PickupIngredients();
    void ShowFull(bool full);
    /// The brewing delay of the grade, as `CurrentMax` reads its maximum.
    float BrewSeconds() const;

    Engine::Ref<Engine::Object> _coffeeTransform;
    Engine::Ref<Engine::Animator> _animator;
    Engine::Ref<Engine::SoundSource> _audioSource;
    ItemType _ingredientType = ItemType::Coffee;
    /// Seconds per cup, by grade.
    Engine::List<float> _delay;
    /// Most cups, by grade.
    Engine::List<int> _maxValue;
    Engine::Ref<Engine::Object> _maxObject;
    ItemStack _ingredients;
    int _level = 0;

protected:
    /// Cups per row of a layer, and rows per layer.
    int raw = 2;
    int col = 1;
};
