#pragma once

#include "engine/navigation/floor_point.h"
#include "engine/navigation/steering.h"
#include "engine/scene/component.h"

#include <memory>
#include <optional>

namespace Engine
{

class Route;

/// Keeps its object on the navigation mesh while it is enabled, and walks it to a destination.
///
/// Setting the object's position is a placement: the agent goes on from the nearest point of the mesh, and the object
/// follows at the agents' next turn. Disabling the agent ends its walk.
class NavAgent final : public Component
{
public:
    NavAgent();
    ~NavAgent() override;

    /// Metres a second.
    float Speed() const { return _speed; }
    void SetSpeed(float speed) { _speed = speed; }

    /// Walks to the nearest point to `destination` that can be reached. The own position means `Stop`.
    void SetDestination(Vec3 destination);
    void Stop();

    /// A way is found at once, so this holds only for a destination given while the agent is not on the mesh.
    bool IsPathPending();
    /// Metres along the way: 0 without a destination, infinite while the path is pending.
    float RemainingDistance();

    /// False while the agent is disabled or there is no mesh.
    bool IsOnMesh();

    /// Moves at once, sliding along the mesh's edges; other agents are no hindrance. Does nothing off the mesh.
    void Move(Vec3 offset);

    /// Which way it leaves an obstacle that comes up under it, or a placement inside one: along `way` to the first
    /// open floor, if that is near. Without one, or with none near, it goes to the nearest open floor.
    void SetWayOut(Vec3 way) { _wayOut = FromAbove(way); }

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    friend class Navigation;

    void OnEnable() override;
    void OnDisable() override;

    /// Brings the route in line with the mesh and the object, either of which may have changed.
    void CatchUp();
    void PlanWalk();
    void MoveObject();

    Walker AsWalker() const;
    void Walk(float seconds, const Walker& self, std::span<const Walker> crowd);
    void Face(Vec2 direction, float seconds);

    float _speed = 3.5f;
    /// Metres that other agents try to keep from its centre, on top of their own.
    float _radius = 0.4f;
    /// Degrees a second at which it turns to face its way; 0 leaves the turning to others.
    float _turnSpeed = 720;

    std::optional<Vec2> _destination;
    std::unique_ptr<Route> _route;
    bool _isOnMesh = false;
    /// The mesh and the object's position that the route is in line with.
    uint32_t _meshVersion = 0;
    Vec3 _knownPosition = kZero;
    /// Whether the object has yet to be put where the route stands.
    bool _isObjectBehind = false;

    Vec2 _wayOut{0};
    float _swerve = 0;
    /// What `Move` did since the agents' last turn, in metres a second.
    Vec2 _movedVelocity{0};
    RosterSeat _seat;
};

} // namespace Engine
