#pragma once

#include "game/characters/visitor_movement.h"

class Car;

/// How a car drives: along the way in to its place in the queue, and once it has paid along the way out.
class CarMovement : public VisitorMovement
{
public:
    void GetNextWaypoint() override;
    /// The way out is over: back into the pool.
    void EndOutPath();

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Car> car;
    /// Set by the window once the car has paid: drive off.
    bool outPathStart = false;
    /// The drive-out is over.
    bool outPathEnd = false;

protected:
    void Awake() override;

    Visitor& Walker() const override;
    std::span<const Engine::Vec3> InPath() const override;
    float Spacing() const override;
    int CurrentPlace() const override;
    int& StoredPlace() override;
    void EndInPath() override;

private:
    void Update() override;
};
