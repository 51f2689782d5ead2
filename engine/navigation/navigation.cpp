/*
 * Keeps one mesh in step with the live surfaces and shapes, answers path and edge questions on it,
 * and walks the agents. Shapes and surfaces only mark the plan stale; `CurrentMesh` does the
 * rebuilding, so queries go through it before they touch the mesh or `_height`. `Step` first lets
 * shapes notice that they have come to rest, then brings the mesh up to date, walks the agents in
 * short strides and finally moves their objects.
 */
#include "engine/navigation/navigation.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_shape.h"
#include "engine/navigation/nav_surface.h"
#include "engine/navigation/route.h"

namespace Engine
{
namespace
{

/// Seconds. A longer frame is walked in pieces, or agents would pass through each other unseen.
constexpr float kLongestStride = 1.0f / 20;
/// Metres.
constexpr float kTraceStep = 0.2f;

} // namespace

std::optional<Vec3> Navigation::ClosestEdge(Vec3 point)
{
    Navigation& navigation = Instance();
    const std::optional<NavPlace> edge = navigation.CurrentMesh().NearestEdge(FromAbove(point));
    return edge ? std::optional(AtHeight(edge->point, navigation._height)) : std::nullopt;
}

std::vector<Vec3> Navigation::FindPath(Vec3 from, Vec3 to)
{
    Navigation& navigation = Instance();
    const NavMesh& mesh = navigation.CurrentMesh();
    const std::optional<NavPlace> start = mesh.StandingPlace(FromAbove(from));
    if (!start)
        return {};

    Route route(mesh);
    route.Start(*start);
    route.HeadFor(FromAbove(to));
    std::vector<Vec3> path{AtHeight(route.Position(), navigation._height)};
    // A route straightens as it is walked, so this walks it.
    while (!route.IsOver())
    {
        // A copy, because `Advance` may drop this corner. A point is recorded only when the next
        // corner changes, so a short cut found on the way shows up as a turn at the place where it
        // was found.
        const Vec2 corner = route.NextCorner();
        route.Advance(std::min(kTraceStep, glm::distance(route.Position(), corner)));
        if (route.IsOver() || route.NextCorner() != corner)
            path.push_back(AtHeight(route.Position(), navigation._height));
    }
    return path;
}

std::optional<Vec3> Navigation::WayOut(Vec3 point, Vec3 way)
{
    Navigation& navigation = Instance();
    const std::optional<NavPlace> place =
        navigation.CurrentMesh().WayOut(FromAbove(point), FromAbove(way), kWayOutReach);
    return place ? std::optional(AtHeight(place->point, navigation._height)) : std::nullopt;
}

Navigation::Navigation() : _mesh(std::make_unique<NavMesh>()) {}

Navigation::~Navigation() = default;

void Navigation::Step(float seconds)
{
    // Comes before `CurrentMesh`, since a shape that has come to rest makes the plan stale.
    _shapes.ForEach([=](NavShape& shape) { shape.WatchPose(seconds); });
    CurrentMesh();

    _onMesh.clear();
    _agents.ForEach([this](NavAgent& agent) {
        if (agent.IsOnMesh())
            _onMesh.push_back(&agent);
    });

    // A frame of 0.12 s makes 2.4, rounded up to 3 strides of 0.04 s. A frame of 0 s makes none,
    // so nothing is divided by 0.
    const float strides = std::ceil(seconds / kLongestStride);
    for (int i = 0; i < static_cast<int>(strides); ++i)
        WalkAgents(seconds / strides);

    for (NavAgent* agent : _onMesh)
    {
        agent->_movedVelocity = Vec2(0);
        if (agent->_isObjectBehind)
            agent->MoveObject();
    }
}

const NavMesh& Navigation::CurrentMesh()
{
    // The flag is cleared before the rebuild, so one that fails is not tried again until a shape
    // or surface sets it.
    if (!std::exchange(_isPlanStale, false))
        return *_mesh;

    const NavSurface* surface = nullptr;
    // Each surface replaces the one before, so the last one visited counts.
    _surfaces.ForEach([&](const NavSurface& each) { surface = &each; });
    if (!surface)
    {
        _mesh->Follow({});
        return *_mesh;
    }

    // Shapes come and go in play: the plan is made in the room of the one before.
    FloorPlan& plan = _nextPlan;
    plan.floors.clear();
    plan.obstacles.clear();
    plan.clearance = surface->_clearance;
    _shapes.ForEach(
        [&](const NavShape& shape) { (shape.IsFloor() ? plan.floors : plan.obstacles).push_back(shape._footprint); });
    _height = surface->Transform().Position().y;
    // Afterwards `plan` holds the previous plan, whose lists lend their memory to the next.
    Guarded(*surface, [&] { _mesh->Exchange(plan); });
    return *_mesh;
}

// All look before any moves, so that who goes first makes no difference.
void Navigation::WalkAgents(float seconds)
{
    // Filled in the order of `_onMesh`, so that `_crowd[i]` is agent `i` itself.
    _crowd.clear();
    for (const NavAgent* agent : _onMesh)
        _crowd.push_back(agent->AsWalker());
    for (size_t i = 0; i < _onMesh.size(); ++i)
        _onMesh[i]->Walk(seconds, _crowd[i], _crowd);
}

} // namespace Engine
