#pragma once

#include "engine/core/ref.h"
#include "game/areas/analytics_type.h"
#include "game/core/cost_map.h"
#include "game/stations/area.h"

class GoodsTable;

/// The build spot of a goods table.
class GoodsTableCreateArea : public Area
{
public:
    void SetPrice(const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    CostMap curCost;
    Engine::Ref<GoodsTable> createGoodsTable;
    AnalyticsType analyticsType = AnalyticsType::None;
};
