#pragma once

#include "game/core/cost_map.h"

#include <string>
#include <vector>

/// The orders of the goods in the air between a sales point and its buyers: each item keeps a copy of the order as it
/// stood when the item left, so that the balloon shows that order on landing. The room that landed items leave is
/// taken again, so that selling does not allocate once play is steady.
class HeldOrders
{
public:
    /// Keeps a copy of `order` and tells where.
    int Hold(const CostMap& order);
    /// Lets go the order held at `held`: whether it was paid in full, and if not, its text written into `text`.
    bool Land(int held, std::string& text, int stageIndex);

private:
    std::vector<CostMap> _orders;
    std::vector<int> _free;
};
