#pragma once

#include "game/characters/car.h"
#include "game/core/pool_kinds.h"

/// An ordinary car, of one of the stage's looks.
class CarNormal : public Car
{
public:
    void ReturnToPool() override;
    void Fields(Engine::FieldList& fields) override;

    CarType carType = CarType::Car01;
};
