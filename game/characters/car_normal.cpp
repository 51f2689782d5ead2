/*
 * Returns an ordinary car to the pool of its `carType`, which must therefore match the pool it
 * came from.
 */
#include "game/characters/car_normal.h"

#include "engine/assets/fields.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"

using namespace Engine;

void CarNormal::ReturnToPool()
{
    Singletons::objectPoolManager->PushToPool(carType, Owner());
}

void CarNormal::Fields(FieldList& fields)
{
    Car::Fields(fields);
    fields("carType", carType);
}
