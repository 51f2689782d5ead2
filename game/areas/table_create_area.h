#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "game/areas/dining_create_area.h"

class Table;

/// The build spot of one or more customers' tables.
class TableCreateArea : public DiningCreateArea
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// The first counts for the stage's progress.
    Engine::List<Engine::Ref<Table>> createTables;

protected:
    Engine::Ref<Engine::Object> Target() const override;
    void SwitchOn(bool recountsProgress) override;
    std::string_view IconName() const override { return "table"; }
};
