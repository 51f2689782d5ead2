/*
 * Ties an ordinary customer to the pool named by its customerType, on top of the fields and
 * behaviour of Customer.
 */
#include "game/characters/customer_normal.h"

#include "engine/assets/fields.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"

using namespace Engine;

void CustomerNormal::ReturnToPool()
{
    Singletons::objectPoolManager->PushToPool(customerType, Owner());
}

void CustomerNormal::Fields(FieldList& fields)
{
    Customer::Fields(fields);
    fields("customerType", customerType);
}
