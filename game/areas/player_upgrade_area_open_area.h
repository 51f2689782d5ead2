#pragma once

#include "engine/core/ref.h"
#include "game/core/cost_map.h"
#include "game/stations/area.h"

/// The spot that opens the player office.
class PlayerUpgradeAreaOpenArea : public Area
{
public:
    void SetPrice(const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    CostMap curCost;
    Engine::Ref<Engine::Object> playerUpgradeArea;
};
