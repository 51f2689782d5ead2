#pragma once

#include "game/core/cost_map.h"
#include "game/stations/area.h"

/// The build spot of a station node.
class CreateArea : public Area
{
public:
    /// Takes a copy of `cost` as the remaining price; a price of nothing finishes the build at once.
    void SetPrice(const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    /// The remaining price; never missing.
    CostMap curCost;
};
