#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"

class Customer;
class MoneyArea;

/// A shelf of goods that leaving customers may pick from.
class GoodsTable : public Engine::Component
{
public:
    /// Where a visiting customer stands.
    Engine::Transform& CustomerTargtet() const;
    /// Hands goods to the customer one by one, each paid into the table's pile.
    void PickupGoods(Customer& customer);

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<MoneyArea> moneyArea;

protected:
    Engine::Ref<Engine::Object> _customerTarget;
};
