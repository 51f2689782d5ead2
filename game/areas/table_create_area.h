#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/areas/analytics_type.h"
#include "game/core/cost_map.h"
#include "game/stations/area.h"

class Table;

/// The build spot of one or more tables.
class TableCreateArea : public Area
{
public:
    void SetPrice(const CostMap& cost);

    void Fields(Engine::FieldList& fields) override;

    CostMap curCost;
    /// The first counts for the stage's progress.
    Engine::List<Engine::Ref<Table>> createTables;
    AnalyticsType analyticsType = AnalyticsType::None;
};
