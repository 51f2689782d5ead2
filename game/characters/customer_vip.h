#pragma once

#include "game/characters/customer.h"
#include "game/core/pool_kinds.h"

/// A customer who orders more, pays more, always looks at a goods table and dresses for the decoration.
class CustomerVIP : public Customer
{
public:
    /// Wears the skin of the current decoration.
    void DecorationChange();
    void ReturnToPool() override;
    void Fields(Engine::FieldList& fields) override;

    CustomerVIPType customerType = CustomerVIPType::VIPCustomer01;
    /// One per decoration index.
    Engine::List<Engine::Ref<Engine::Object>> skins;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
