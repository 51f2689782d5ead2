/*
 * Adds the stage's decoration to a car and returns it to the pool of its VIP look.
 */
#include "game/characters/car_vip.h"

#include "engine/assets/fields.h"
#include "game/characters/skins.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"

using namespace Engine;

void CarVIP::DecorationChange()
{
    Skins::ShowOnly(skins, Singletons::gameManager->StageDecoration());
}

void CarVIP::ReturnToPool()
{
    Singletons::objectPoolManager->PushToPool(carType, Owner());
}

void CarVIP::Fields(FieldList& fields)
{
    Car::Fields(fields);
    fields("carType", carType);
    fields("skins", skins);
}

void CarVIP::OnEnable()
{
    Car::OnEnable();
    DecorationChange();
    // Subscribed after the first dressing, so a decoration change while the car is out redresses
    // it at once.
    Singletons::gameManager->StageDecorationChange.Subscribe(*this, [this] { DecorationChange(); });
}

void CarVIP::OnDisable()
{
    Car::OnDisable();
    // The manager may already be gone here, so it is fetched as a pointer and checked.
    if (GameManager* game = Singletons::gameManager.Get())
        game->StageDecorationChange.Unsubscribe(*this);
}
