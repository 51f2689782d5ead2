#pragma once

#include "engine/core/list.h"
#include "game/characters/carried_stack.h"
#include "game/characters/character.h"
#include "game/core/character_data.h"
#include "game/core/item_type.h"

namespace Engine
{
class Animator;
class NavAgent;
class ParticleEmitter;
} // namespace Engine

class Item;
class MoveSpeedItem;
class PlayerMove;

/// Per speed boost: the skate kinds of the boost pads and what each shows on the player.
struct MoveSpeedBoostObject
{
    Engine::List<Engine::Ref<MoveSpeedItem>> boostObjectClasses;
    Engine::List<BoostObject> boostObjects;

    void Fields(Engine::FieldList& fields);
};

/// Per capacity boost level: what it shows on the player.
struct CapacityBoostObject
{
    Engine::List<BoostObject> boostObjects;

    void Fields(Engine::FieldList& fields);
};

/// A stage's holiday clothes and hats, by decoration index.
struct DecorationSkins
{
    Engine::List<Engine::Ref<Engine::Object>> cloth;
    Engine::List<Engine::Ref<Engine::Object>> hat;

    void Fields(Engine::FieldList& fields);
};

/// The character that the user steers. It carries one kind of goods at a time on its carry point; its capacity,
/// speed and price bonus come from the upgrade levels and boosts that `GameManager` holds.
class Player : public Character
{
public:
    static constexpr Engine::RoutineName kReposition = "Reposition";
    /// Seconds between two tidy-ups of the carried stack.
    static constexpr float kRepositionSeconds = 0.1f;

    Player();

    /// Items it may carry now, capacity boost included.
    int MaxCount() const;
    /// Metres a second, speed boost included.
    float MoveSpeed() const;
    /// Bills added to the price of each item sold.
    int PriceUp() const;

    /// An item that a station handed over has landed: a bill is banked, anything else goes on top of the stack and
    /// is counted. Raises nothing; the station does.
    void GetItem(Item& item, float rotationY);
    /// A bill from a money pile, worth `offsetValue` bills.
    void GetMoneyForOffset(Item& item, int offsetValue);
    /// Puts a saved item back on the stack, without counting it.
    void CreateItem(ItemType type);
    /// Lays the stack out in its column again; waits while it sways.
    void ItemReposition(float rotationY);
    /// Shows the "max" marker over a full stack.
    void SetMaxObject();
    void PlaySpeedUp(bool on);
    /// "Carry" is 1 while the stack holds anything.
    void CarryAnimation();
    /// Shows the model of stage `index` and steers with its animator.
    void ChangeModel(int index);
    /// Puts on the current stage's decoration clothes and hat.
    void DecorationChange();

    Engine::Ref<Engine::Object> ThisObjectTransform() const { return _thisObjectTransform; }
    /// The "max" marker, shown over a full stack.
    Engine::Ref<Engine::Object> MaxObject() const { return _maxObject; }
    Engine::NavAgent& ThisAgent() const;
    Engine::Ref<Engine::NavAgent> ThisAgentRef() const { return _thisAgent; }
    /// The carry point; flights towards the player aim above it.
    Engine::Transform& ItemParent() const { return *_itemParent; }
    Engine::Ref<Engine::Object> ItemParentRef() const { return _itemParent; }
    CarriedStack::Items& GetItems() { return _getItems; }
    void SetGetItems(CarriedStack::Items items) { _getItems = std::move(items); }
    Engine::Ref<PlayerMove> Move() const { return _playerMove; }

    void Fields(Engine::FieldList& fields) override;

    /// The stack hangs as a swaying chain while the player walks; tidying waits until it has settled.
    bool isStackItemsMove = false;
    /// A pay-in pad or a money pile holds the player.
    bool isAreaEnter = false;
    Engine::Ref<Engine::Object> footFX;
    Engine::List<MoveSpeedBoostObject> moveSpeedBoostObjects;
    Engine::List<CapacityBoostObject> capacityBoostObjects;
    Engine::List<DecorationSkins> skins;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    /// Keeps the marker square to the camera, however the player turns.
    void LateUpdate() override;
    Engine::Routine Reposition();
    void HideBoostObjects();

    Engine::Ref<Engine::Object> _thisObjectTransform;
    /// Found on the own object when the data names none.
    mutable Engine::Ref<Engine::NavAgent> _thisAgent;
    Engine::Ref<Engine::Object> _itemParent;
    CarriedStack::Items _getItems;
    Engine::Ref<Engine::ParticleEmitter> _speedUpParticle;
    Engine::Ref<Engine::Object> _maxObject;
    Engine::List<Engine::Ref<Engine::Object>> _modelSources;
    Engine::List<Engine::Ref<Engine::Animator>> _animatorSources;
    Engine::Ref<PlayerMove> _playerMove;
};
