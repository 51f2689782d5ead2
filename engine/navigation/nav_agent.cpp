/*
 * Walks an object along a route on the navigation mesh. The route holds the true position and the
 * object follows it: `Walk` advances the route and marks the object as behind, and `MoveObject`
 * puts it there. In the other direction, `CatchUp` notices a new mesh or a moved object and starts
 * the route again from there. The public queries go through it first, so their answers fit the
 * present state.
 */
#include "engine/navigation/nav_agent.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/navigation/navigation.h"
#include "engine/navigation/route.h"

#include <algorithm>
#include <limits>

namespace Engine
{
namespace
{

/// Metres within which a destination is the agent's own position.
constexpr float kSameSpot = 1e-3f;
/// Seconds over which a swerve sets in and dies away.
constexpr float kSwerveLag = 0.08f;
/// Less than this is walking straight.
constexpr float kSlightestSwerve = 0.01f;
/// Metres a second. Slower than this is standing.
constexpr float kSlowestWalk = 1e-3f;

} // namespace

NavAgent::NavAgent() = default;
NavAgent::~NavAgent() = default;

void NavAgent::SetDestination(Vec3 destination)
{
    const Vec2 point = FromAbove(destination);
    // The old walk ends even if the new destination is refused. It also leaves no destination for
    // `CatchUp` to plan for, so the way is planned once, below.
    Stop();
    if (!IsFinite(point) || glm::distance(point, FromAbove(Transform().Position())) < kSameSpot)
        return;
    CatchUp();
    _destination = point;
    // Off the mesh this does nothing, but the destination is kept, and `CatchUp` plans the walk
    // once there is a place to start from.
    PlanWalk();
}

void NavAgent::Stop()
{
    _destination.reset();
    _swerve = 0;
    // There is no route before the first `OnEnable`, and `_isOnMesh` is still false then.
    if (_isOnMesh)
        _route->Stop();
}

bool NavAgent::IsPathPending()
{
    return !IsOnMesh() && _destination;
}

float NavAgent::RemainingDistance()
{
    if (IsOnMesh())
        return _route->Length();
    return _destination ? std::numeric_limits<float>::infinity() : 0;
}

bool NavAgent::IsOnMesh()
{
    CatchUp();
    return _isOnMesh;
}

void NavAgent::Move(Vec3 offset)
{
    if (!IsOnMesh() || !IsFinite(FromAbove(offset)))
        return;
    const Vec2 from = _route->Position();
    _route->Slide(FromAbove(offset));
    // Counts the distance really covered after sliding, and adds up over several calls: 0.1 m in
    // 0.02 s adds 5 m/s. With no time passing there is no velocity to tell.
    if (Time::Delta() > 0)
        _movedVelocity += (_route->Position() - from) / Time::Delta();
    MoveObject();
    PlanWalk();
}

void NavAgent::Fields(FieldList& fields)
{
    fields("speed", _speed);
    fields("radius", _radius);
    fields("turnSpeed", _turnSpeed);
}

void NavAgent::Check() const
{
    Require(_speed >= 0, "speed", "must not be negative");
    Require(_radius > 0, "radius", "must be above 0");
    Require(_turnSpeed >= 0, "turnSpeed", "must not be negative");
}

// The mesh is not asked yet: the rest of the stage may still be waking.
void NavAgent::OnEnable()
{
    Navigation& navigation = Navigation::Instance();
    if (!_route)
        _route = std::make_unique<Route>(*navigation._mesh);
    navigation._agents.Join(*this, _seat);
    // Forgetting the version makes `CatchUp` start the route afresh for any mesh whose version is
    // not 0.
    _meshVersion = 0;
}

void NavAgent::OnDisable()
{
    Navigation::Instance()._agents.Leave(_seat);
    // Has to come before `_isOnMesh` is cleared, or the route would not be stopped.
    Stop();
    _isOnMesh = false;
    _movedVelocity = Vec2(0);
}

void NavAgent::CatchUp()
{
    if (!IsLive())
        return;
    const NavMesh& mesh = Navigation::Instance().CurrentMesh();
    const Vec3 position = Transform().Position();
    // The position is compared exactly, so any change not recorded by `MoveObject` counts as a
    // placement.
    if (mesh.Version() == _meshVersion && position == _knownPosition)
        return;
    _meshVersion = mesh.Version();
    _knownPosition = position;

    const std::optional<NavPlace> place = mesh.WayOut(FromAbove(position), _wayOut, Navigation::kWayOutReach);
    _isOnMesh = _isObjectBehind = place.has_value();
    if (place)
        _route->Start(*place);
    PlanWalk();
}

void NavAgent::PlanWalk()
{
    if (_isOnMesh && _destination)
        _route->HeadFor(*_destination);
}

void NavAgent::MoveObject()
{
    Transform().SetPosition(AtHeight(_route->Position(), Navigation::Instance()._height));
    // Read back, because the way through a parent's space rounds.
    _knownPosition = Transform().Position();
    _isObjectBehind = false;
}

Walker NavAgent::AsWalker() const
{
    const Vec2 position = _route->Position();
    // An agent that walks reports its full speed towards the next corner, and one without a way
    // reports what `Move` did to it.
    const Vec2 velocity = _route->IsOver() ? _movedVelocity : Normalized(_route->NextCorner() - position) * _speed;
    return {position, velocity, _radius};
}

void NavAgent::Walk(float seconds, const Walker& self, std::span<const Walker> crowd)
{
    if (!_route->IsOver() && _speed > kSlowestWalk)
    {
        const Steering steering = Steer(self, _route->Length(), crowd);
        // Closes a part of the gap that depends on the time: 0.02 s closes 0.02 / 0.1, a fifth.
        // The part stays below 1 even for a long step, so it cannot overshoot.
        _swerve = Lerp(_swerve, steering.swerve, seconds / (seconds + kSwerveLag));

        const float distance = _speed * steering.pace * seconds;
        // `_swerve` is the sideways share of the velocity, positive to the right; 1 means 45
        // degrees. Normalizing keeps the step as long as a straight one.
        const Vec2 swerving = Normalized(self.velocity + RightOf(self.velocity) * _swerve) * distance;
        if (std::abs(_swerve) < kSlightestSwerve || !_route->TrySwerve(swerving))
            _route->Advance(distance);
        Face(_route->Position() - self.position, seconds);
        _isObjectBehind = true;
    }
    if (_route->IsOver())
        Stop();
}

void NavAgent::Face(Vec2 direction, float seconds)
{
    if (_turnSpeed == 0 || Normalized(direction) == Vec2(0))
        return;
    const float yaw = Yaw(Transform().Forward());
    // Takes the shorter way round: from 170 to -170 degrees the difference of -340 becomes 20. At
    // 720 degrees a second, a step of 0.02 s allows 14.4 of them.
    const float turn = std::remainder(Yaw(AtHeight(direction, 0)) - yaw, 360.0f);
    // The rotation is rebuilt from the yaw alone, so any tilt of the object is lost.
    Transform().SetRotation(AngleAxis(yaw + std::clamp(turn, -_turnSpeed * seconds, _turnSpeed * seconds), kUp));
}

} // namespace Engine
