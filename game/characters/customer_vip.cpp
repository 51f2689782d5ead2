/*
 * Keeps a VIP's skin in step with the stage decoration while the customer is enabled, and returns
 * it to the pool of its own kind.
 */
#include "game/characters/customer_vip.h"

#include "engine/assets/fields.h"
#include "game/characters/skins.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"

using namespace Engine;

void CustomerVIP::DecorationChange()
{
    Skins::ShowOnly(skins, Singletons::gameManager->StageDecoration());
}

void CustomerVIP::ReturnToPool()
{
    Singletons::objectPoolManager->PushToPool(customerType, Owner());
}

void CustomerVIP::Fields(FieldList& fields)
{
    Customer::Fields(fields);
    fields("customerType", customerType);
    fields("skins", skins);
}

void CustomerVIP::OnEnable()
{
    Customer::OnEnable();
    // The subscription reports only later changes, so the present decoration is put on here first.
    DecorationChange();
    Singletons::gameManager->StageDecorationChange.Subscribe(*this, [this] { DecorationChange(); });
}

void CustomerVIP::OnDisable()
{
    Customer::OnDisable();
    // The game manager may already be gone when this runs, so it is looked up and tested.
    if (GameManager* game = Singletons::gameManager.Get())
        game->StageDecorationChange.Unsubscribe(*this);
}
