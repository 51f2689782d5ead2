#pragma once

#include "engine/core/ref.h"
#include "game/core/cost_map.h"
#include "game/stations/area.h"

/// The build spot of a door.
class DoorCreateArea : public Area
{
public:
    void SetPrice(const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    CostMap curCost;
    Engine::Ref<Engine::Object> door;
};
