#pragma once

#include "game/characters/customer.h"
#include "game/core/pool_kinds.h"

/// An ordinary customer, of one of the stage's looks.
class CustomerNormal : public Customer
{
public:
    void ReturnToPool() override;
    void Fields(Engine::FieldList& fields) override;

    /// The pool it goes back to.
    CustomerType customerType = CustomerType::Customer01;
};
