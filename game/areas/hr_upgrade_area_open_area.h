#pragma once

#include "engine/core/ref.h"
#include "game/core/cost_map.h"
#include "game/stations/area.h"

/// The spot that opens the staff office.
class HRUpgradeAreaOpenArea : public Area
{
public:
    void SetPrice(const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    CostMap curCost;
    /// The office pad, shown once the office is open.
    Engine::Ref<Engine::Object> hrUpgradeArea;
};
