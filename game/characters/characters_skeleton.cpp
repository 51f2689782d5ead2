// Placeholder bodies so that every folder links; each is replaced by the character's own file.
#include "engine/animation/animator.h"
#include "engine/assets/fields.h"
#include "engine/navigation/nav_agent.h"
#include "game/characters/car.h"
#include "game/characters/customer.h"
#include "game/characters/customer_spawner.h"
#include "game/characters/drive_car_spawner.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/characters/player_move.h"
#include "game/characters/worker.h"

// Dereferences the reference directly, so `_itemParent` must be set before the first call.
Engine::Transform& Player::ItemParent() const
{
    return *_itemParent;
}
// Looked up anew on the own object at each call; an agent has to be there, since the result is
// dereferenced at once.
Engine::NavAgent& Player::ThisAgent() const
{
    return *Owner().Get<Engine::NavAgent>();
}
// Searches at each call as well, and needs an animator to be found.
Engine::Animator& Player::ThisAnimator() const
{
    return *Owner().GetInChildren<Engine::Animator>();
}
// The count is fixed at 0, as are the pace and the price rise below, whatever the state of the
// player.
int Player::MaxCount() const
{
    return 0;
}
float Player::MoveSpeed() const
{
    return 0;
}
int Player::PriceUp() const
{
    return 0;
}
// The item is left untouched: it is neither added to a list nor given a new parent.
void Player::GetItem(Item& /*item*/, float /*rotationY*/) {}
void Player::GetMoneyForOffset(Item& /*item*/, int /*offsetValue*/) {}
void Player::CreateItem(ItemType /*type*/) {}
void Player::ItemReposition(float /*rotationY*/) {}
void Player::CarryAnimation() {}
void Player::ChangeModel(int /*index*/) {}
void Player::PlaySpeedUp(bool /*on*/) {}
void Player::Fields(Engine::FieldList& /*fields*/) {}

void PlayerMove::Fields(Engine::FieldList& /*fields*/) {}

// Sets both axes to zero, so that no direction from an earlier touch stays in effect.
void Joystick::Clear()
{
    _input = {0, 0};
}
void Joystick::Fields(Engine::FieldList& /*fields*/) {}
// Passes the list on to the base, so fields added to `Joystick` reach the virtual joystick too.
void VirtualJoystick::Fields(Engine::FieldList& fields)
{
    Joystick::Fields(fields);
}

Engine::Animator& Worker::ThisAnimator() const
{
    return *Owner().GetInChildren<Engine::Animator>();
}
Engine::NavAgent& Worker::ThisAgent() const
{
    return *Owner().Get<Engine::NavAgent>();
}
void Worker::ActiveSpeedParticle(bool /*on*/) {}
void Worker::Fields(Engine::FieldList& /*fields*/) {}

Engine::Transform& Customer::ItemParent() const
{
    return *_itemParent;
}
void Customer::ItemReposition() {}
void Customer::Fields(Engine::FieldList& /*fields*/) {}
// Starts no routine, so a customer calling this gets neither table nor chair.
void CustomerMovement::ChairCheck() {}
void CustomerMovement::Exit() {}
void CustomerMovement::Fields(Engine::FieldList& /*fields*/) {}

// The language allows one definition of this function per program, so this body cannot be linked
// together with the one in car.cpp.
void Car::Fields(Engine::FieldList& /*fields*/) {}
void CarMovement::Fields(Engine::FieldList& /*fields*/) {}

void CustomerSpawner::SpawnStart() {}
void CustomerSpawner::SpawnStop() {}
void CustomerSpawner::SpawnCustomer() {}
void CustomerSpawner::SpawnCustomerVIP() {}
void CustomerSpawner::Fields(Engine::FieldList& /*fields*/) {}

void DriveCarSpawner::SpawnStart() {}
void DriveCarSpawner::SpawnStop() {}
void DriveCarSpawner::SpawnCar() {}
void DriveCarSpawner::SpawnCarVIP() {}
void DriveCarSpawner::Fields(Engine::FieldList& /*fields*/) {}
