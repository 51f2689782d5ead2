#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/core/cost_map.h"

class CarMovement;

/// A drive-through car.
class Car : public Engine::Component
{
public:
    Engine::Transform& ThisTransform() const { return Transform(); }

    void Fields(Engine::FieldList& fields) override;

    CostMap foodOrder;
    int foodPrice = 0;
    bool isVIP = false;
    Engine::Ref<CarMovement> movement;
};

/// How a car drives: the queue to the window and the way out.
class CarMovement : public Engine::Component
{
public:
    void Fields(Engine::FieldList& fields) override;

    /// Set by the window after payment: drive off.
    bool outPathStart = false;
};
