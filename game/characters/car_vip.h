#pragma once

#include "game/characters/car.h"
#include "game/core/pool_kinds.h"

/// A car that orders more and pays more, dressed for the decoration.
class CarVIP : public Car
{
public:
    void DecorationChange();
    void ReturnToPool() override;
    void Fields(Engine::FieldList& fields) override;

    CarVIPType carType = CarVIPType::CarVIP01;
    Engine::List<Engine::Ref<Engine::Object>> skins;

protected:
    void OnEnable() override;
    void OnDisable() override;
};
