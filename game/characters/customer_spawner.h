#pragma once

#include "game/core/singleton.h"

/// Sends customers in while a counter's queue has room.
class CustomerSpawner : public Singleton<CustomerSpawner>
{
public:
    void SpawnStart();
    void SpawnStop();
    void SpawnCustomer();
    void SpawnCustomerVIP();

    void Fields(Engine::FieldList& fields) override;
};
