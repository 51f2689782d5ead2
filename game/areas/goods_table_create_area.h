/*
 * Ties the shared dining build spot to a single goods table, which serves as target, icon source
 * and piece to switch on.
 */
#pragma once

#include "engine/core/ref.h"
#include "game/areas/dining_create_area.h"

class GoodsTable;

/// The build spot of a goods table.
class GoodsTableCreateArea : public DiningCreateArea
{
public:
    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<GoodsTable> createGoodsTable;

protected:
    Engine::Ref<Engine::Object> Target() const override;
    void SwitchOn(bool recountsProgress) override;
    std::string_view IconName() const override;
};
