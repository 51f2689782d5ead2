/*
 * Keeps the carried stack, its marker, the model and the stage clothes of the steered character in
 * step with the game manager's state. Capacity, speed and price bonus are looked up in the manager
 * on each call. Goods come in through GetItem or CreateItem, join _getItems and are laid out by
 * ItemReposition, while PlayerMove sways that same list and holds tidying off through
 * isStackItemsMove. From OnEnable to OnDisable, two manager events drive the carry animation and
 * the clothes, and a routine straightens the stack and refreshes the marker.
 */
#include "game/characters/player.h"

#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/nav_agent.h"
#include "engine/particles/particle_emitter.h"
#include "engine/tween/tweens.h"
#include "framework/audio/audio_manager.h"
#include "game/areas/move_speed_item.h"
#include "game/characters/player_move.h"
#include "game/characters/skins.h"
#include "game/core/game_manager.h"
#include "game/core/my_math.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/core/yielders.h"
#include "game/stations/item.h"

using namespace Engine;

void MoveSpeedBoostObject::Fields(FieldList& fields)
{
    fields("boostObjectClasses", boostObjectClasses);
    fields("boostObjects", boostObjects);
}

void CapacityBoostObject::Fields(FieldList& fields)
{
    fields("boostObjects", boostObjects);
}

void DecorationSkins::Fields(FieldList& fields)
{
    fields("cloth", cloth);
    fields("hat", hat);
}

Player::Player()
{
    _getItems.Reserve(CarriedStack::kRoom);
}

NavAgent& Player::ThisAgent() const
{
    // The game manager sets the player up as it wakes, which may be before the player itself has woken.
    if (!_thisAgent)
        _thisAgent = Owner().Get<NavAgent>();
    return *_thisAgent;
}

// The boosted capacity is rounded up, so a part of an item counts as a whole one: a level count of
// 5 with a boost of 1.5 gives 7.5, hence 8.
int Player::MaxCount() const
{
    const GameManager& game = *Singletons::gameManager;
    const int levelCount = game.CurStageData().PlayerData().MaxCount()[game.PlayerMaxCountLevel()];
    return MyMath::Math::CeilToInt(game.PlayerCapacityBoost() * static_cast<float>(levelCount));
}

float Player::MoveSpeed() const
{
    const GameManager& game = *Singletons::gameManager;
    return game.CurStageData().PlayerData().MoveSpeed()[game.PlayerMoveSpeedLevel()] * game.PlayerMoveSpeedBoost() *
           game.MoveSpeedDouble();
}

int Player::PriceUp() const
{
    const GameManager& game = *Singletons::gameManager;
    return game.CurStageData().PlayerData().PriceUp()[game.PlayerPriceUpLevel()];
}

void Player::GetItem(Item& item, float rotationY)
{
    GameManager& game = *Singletons::gameManager;
    if (item.itemType == ItemType::Money)
    {
        // A bill goes back to the pool and never enters _getItems, so money takes up no capacity.
        Singletons::objectPoolManager->PushToPool(item.itemType, item.Owner());
        game.AddMoney(game.CurStageData().MoneyUnit());
        return;
    }
    item.Owner().SetParent(_itemParent);
    _getItems.Add(&item);
    ++game.ItemCount().GetOrAdd(item.itemType);
    ItemReposition(rotationY);
}

void Player::GetMoneyForOffset(Item& item, int offsetValue)
{
    GameManager& game = *Singletons::gameManager;
    Singletons::objectPoolManager->PushToPool(item.itemType, item.Owner());
    // Widening comes before the multiplication, so the product is formed in 64 bits: 50,000 bills
    // at a unit of 100,000 make 5,000,000,000, more than a 32-bit int holds.
    game.AddMoney(int64_t{offsetValue} * game.CurStageData().MoneyUnit());
}

void Player::CreateItem(ItemType type)
{
    if (type == ItemType::Money)
        return;
    Item& item = *Singletons::objectPoolManager->PopFromPool(type).Get<Item>();
    // A tween still running on the pooled object would go on moving it after it has been placed in
    // the stack.
    Tweens::Kill(item.Owner());
    item.Owner().SetParent(_itemParent);
    _getItems.Add(&item);
    ItemReposition(0);
}

void Player::ItemReposition(float rotationY)
{
    // During the sway PlayerMove hangs each item on the one below, and a restack would break that
    // chain. Nothing is lost by skipping: GetItemsMoveStop clears the flag and then calls this
    // again.
    if (isStackItemsMove || !_itemParent)
        return;
    CarriedStack::Restack(_getItems, *_itemParent, rotationY);
}

void Player::SetMaxObject()
{
    if (!_maxObject)
        return;
    bool show = false;
    if (_getItems.Count() >= MaxCount())
        // A table's cups may be more than the capacity; they leave the marker as it was.
        show = CarriedStack::Kind(_getItems) == ItemType::EmptyCup ? _maxObject->IsActive() : true;
    // The marker is switched only on a real change, as the routine comes by here several times a
    // second.
    if (_maxObject->IsActive() != show)
        _maxObject->SetActive(show);
}

void Player::LateUpdate()
{
    if (!_maxObject || !_maxObject->IsActive())
        return;
    if (const Ref<Camera> camera = Camera::Main())
        _maxObject->SetRotation(camera->Transform().Rotation());
}

void Player::PlaySpeedUp(bool on)
{
    if (!_speedUpParticle)
        return;
    if (on)
        _speedUpParticle->Play();
    else
        _speedUpParticle->Stop();
}

void Player::CarryAnimation()
{
    if (_thisAnimator)
        _thisAnimator->SetFloat("Carry", _getItems.IsEmpty() ? 0.0f : 1.0f);
}

void Player::ChangeModel(int index)
{
    // A stage without a model of its own keeps the one the player wears.
    if (!_modelSources.HasIndex(index) || !_modelSources[index])
        return;
    const Ref<Object> chosen = _modelSources[index];
    // Models are compared by object, not by index, so one listed for several stages is not hidden
    // when chosen through any of them.
    for (const Ref<Object>& model : _modelSources)
        if (model && model != chosen)
            model->SetActive(false);
    chosen->SetActive(true);
    _thisModel = chosen;
    modelTransform = chosen;
    // A stage without an animator entry keeps the animator in use. PlayerMove holds a reference of
    // its own, so it has to be handed the result.
    if (_animatorSources.HasIndex(index) && _animatorSources[index])
        _thisAnimator = _animatorSources[index];
    if (_playerMove)
        _playerMove->ChangeAnimator(_thisAnimator);
}

void Player::DecorationChange()
{
    const GameManager& game = *Singletons::gameManager;
    const int stage = game.StageIndex();
    if (!skins.HasIndex(stage))
        return;
    const int decoration = game.StageDecoration();
    // Clothes and hats are judged separately: with three clothes but one hat, decoration 2 changes
    // the clothes and leaves the hat as it was.
    Skins::ShowOnly(skins[stage].cloth, decoration);
    Skins::ShowOnly(skins[stage].hat, decoration);
}

void Player::Fields(FieldList& fields)
{
    // The carried stack is not among the fields; it is filled at run time through GetItem,
    // CreateItem or SetGetItems.
    Character::Fields(fields);
    fields("_thisObjectTransform", _thisObjectTransform);
    fields("_thisAgent", _thisAgent);
    fields("_itemParent", _itemParent);
    fields("_speedUpParticle", _speedUpParticle);
    fields("_maxObject", _maxObject);
    fields("footFX", footFX);
    fields("_modelSources", _modelSources);
    fields("_animatorSources", _animatorSources);
    fields("_playerMove", _playerMove);
    fields("moveSpeedBoostObjects", moveSpeedBoostObjects);
    fields("capacityBoostObjects", capacityBoostObjects);
    fields("skins", skins);
}

void Player::OnCreate()
{
    if (!_thisAgent)
        _thisAgent = Owner().Get<NavAgent>();
    if (!_playerMove)
        _playerMove = Owner().Get<PlayerMove>();
    HideBoostObjects();
}

void Player::OnEnable()
{
    GameManager& game = *Singletons::gameManager;
    if (_thisAgent)
        _thisAgent->SetSpeed(MoveSpeed());
    game.ItemChange.Subscribe(*this, [this] { CarryAnimation(); });
    game.StageDecorationChange.Subscribe(*this, [this] { DecorationChange(); });
    // Called once directly, because a decoration change raised while the player was disabled had
    // no subscriber here.
    DecorationChange();
    StartRoutine(kReposition, Reposition());
    // The ears ride on the lagging heading, which stands where the player stands.
    Quillet::Core::Audio::AudioManager::SetListener_AutoPositioning(
        _thisObjectTransform ? Ref<Engine::Transform>(_thisObjectTransform.Get())
                             : Ref<Engine::Transform>(&Transform()));
}

void Player::OnDisable()
{
    // Unlike OnEnable, this tests for the manager, so the player can still be disabled once the
    // manager is gone.
    if (GameManager* game = Singletons::gameManager.Get())
    {
        game->ItemChange.Unsubscribe(*this);
        game->StageDecorationChange.Unsubscribe(*this);
    }
    HideBoostObjects();
    StopRoutine(kReposition);
}

void Player::HideBoostObjects()
{
    const auto hide = [](const List<BoostObject>& groups) {
        for (const BoostObject& group : groups)
            for (const Ref<Object>& object : group.boostObject)
                if (object)
                    object->SetActive(false);
    };
    for (const MoveSpeedBoostObject& boost : moveSpeedBoostObjects)
        hide(boost.boostObjects);
    for (const CapacityBoostObject& boost : capacityBoostObjects)
        hide(boost.boostObjects);
}

Routine Player::Reposition()
{
    while (true)
    {
        // The wait comes first, so the first tidy-up follows one interval after enabling, and the
        // marker can trail a change of the stack by about that long.
        co_await Yielders::WaitForSeconds(kRepositionSeconds);
        ItemReposition(0);
        SetMaxObject();
    }
}
