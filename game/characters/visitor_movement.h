#pragma once

#include "engine/core/list.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"

#include <span>

class Visitor;

/// The walk of a customer or a car along its way in: to its place in the queue, straight from point to point,
/// moving up whenever someone ahead leaves, until it stands at the head and orders.
class VisitorMovement : public Engine::Component
{
public:
    static constexpr Engine::RoutineName kWaitCounter = "WaitCounter";
    /// Metres from a point at which a walker counts as there.
    static constexpr float kArrival = 0.1f;

    /// Gives a visitor that was just put at the start of the way its first target.
    void WaveStart();
    /// Where it should walk now: its place, or the next point of the way on the run to its place. Also stores
    /// the place it was given.
    Engine::Vec3 GetTargetPos();
    /// Called on every arrival at the target.
    virtual void GetNextWaypoint();
    /// Waits until the place changes, then walks to the new one.
    Engine::Routine WaitCounter();

    void Fields(Engine::FieldList& fields) override;

    /// Where it walks now.
    Engine::Vec3 targetPos{0};
    /// It stands at the head of its queue, or has left the way in.
    bool inPathEnd = false;
    /// The routine "WaitCounter" runs.
    bool waitCounter = false;

protected:
    virtual Visitor& Walker() const = 0;
    virtual std::span<const Engine::Vec3> InPath() const = 0;
    /// Metres between two places of the queue.
    virtual float Spacing() const = 0;
    /// Its place in its queue now, -1 outside any.
    virtual int CurrentPlace() const = 0;
    /// The place it was last given.
    virtual int& StoredPlace() = 0;
    /// It has reached the head of its queue.
    virtual void EndInPath() = 0;

    /// Turns it to face `point`, upright.
    void Face(Engine::Vec3 point);
    /// One frame of walking straight to the target; true on arrival, where it is put exactly on it.
    bool WalkStep();
    /// The way in's next step after an arrival.
    void NextInPathPoint();
};
