/*
 * Keeps copies of orders in numbered slots and reuses them through a free list. Hold gives out a
 * number and Land takes it back, so a number is good for one Land.
 */
#include "game/stations/held_orders.h"

#include "game/core/order_text.h"

int HeldOrders::Hold(const CostMap& order)
{
    if (_free.empty())
    {
        _orders.push_back(order);
        return static_cast<int>(_orders.size()) - 1;
    }
    const int held = _free.back();
    _free.pop_back();
    _orders[static_cast<size_t>(held)] = order;
    return held;
}

bool HeldOrders::Land(int held, std::string& text, int stageIndex)
{
    const CostMap& order = _orders[static_cast<size_t>(held)];
    const bool isPaid = order.IsEmpty();
    if (!isPaid)
        OrderText::Build(text, order, stageIndex);
    // The copy stays in its slot until a later Hold overwrites it.
    _free.push_back(held);
    return isPaid;
}
