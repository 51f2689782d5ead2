#pragma once

#include "engine/core/ref.h"
#include "game/characters/visitor.h"

class CarMovement;
class DriveCarCounter;

/// A car of the drive-through: it queues at a window, orders packages, pays and drives off.
class Car : public Visitor
{
public:
    /// A car drives twice as fast as a customer walks, unless its data says otherwise.
    Car() { SetSpeed(kDrivingSpeed); }

    /// Draws the order and its price, once; at the window.
    void FoodOrderSet();
    /// Writes the order into the car balloon, or hides it when nothing is left to serve.
    void FoodOrderUI();
    /// Back into the pool of its look.
    virtual void ReturnToPool();

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<CarMovement> movement;
    /// The window whose queue it joined.
    Engine::Ref<DriveCarCounter> targetCounter;
    /// Its place in that queue when last looked at; 0 is the head.
    int carIndex = 0;

protected:
    static constexpr float kDrivingSpeed = 6;

    void Awake() override;
    /// Joins the shortest queue of an open window.
    void OnEnable() override;
    void OnDisable() override;
};

// Whoever has a car also steers it.
#include "game/characters/car_movement.h" // IWYU pragma: export
