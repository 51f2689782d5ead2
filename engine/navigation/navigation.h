#pragma once

#include "engine/core/roster.h"
#include "engine/core/service.h"
#include "engine/navigation/floor_plan.h"
#include "engine/navigation/steering.h"

#include <memory>
#include <optional>
#include <vector>

namespace Engine
{

class NavAgent;
class NavMesh;
class NavShape;
class NavSurface;

/// The navigation mesh of the live stage, and the agents on it. The mesh catches up with the floors and obstacles
/// when it is next needed, so many switches cost one rebuild and no answer is ever out of date.
class Navigation : public Service<Navigation>
{
public:
    // Heights do not count in any of these. Without a mesh they find nothing.

    /// The nearest point on the rim of the walkable area, from inside or outside.
    static std::optional<Vec3> ClosestEdge(Vec3 point);

    /// The way of an agent put at `from` and sent to `to`: where it starts, where it turns and where it ends.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// Where an agent put at `point` stands, if it leaves obstacles along `way` (`NavAgent::SetWayOut`).
    static std::optional<Vec3> WayOut(Vec3 point, Vec3 way);

    /// Metres along its way out that an agent looks for open floor: past the longest station.
    static constexpr float kWayOutReach = 4;

    Navigation();
    ~Navigation();

    /// The agents' turn in a frame that lasts `seconds` of game time.
    void Step(float seconds);

private:
    friend class NavAgent;
    friend class NavShape;
    friend class NavSurface;

    const NavMesh& CurrentMesh();
    void WalkAgents(float seconds);

    std::unique_ptr<NavMesh> _mesh;
    /// Where the next plan is made.
    FloorPlan _nextPlan;
    bool _isPlanStale = false;
    float _height = 0;

    Roster<NavSurface> _surfaces;
    Roster<NavShape> _shapes;
    Roster<NavAgent> _agents;

    /// The agents on the mesh during a step, and how each looks to the others.
    std::vector<NavAgent*> _onMesh;
    std::vector<Walker> _crowd;
};

} // namespace Engine
