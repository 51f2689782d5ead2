#pragma once

#include "engine/navigation/nav_mesh.h"

namespace Engine
{

/// A position on the mesh and the way from there to a goal, as straight legs. After the mesh has changed it must
/// `Start` again. Every step along the way and every swerve leaves it shorter, which is why every walk ends.
class Route
{
public:
    explicit Route(const NavMesh& mesh);

    /// Stands at `place`, with no way to go.
    void Start(const NavPlace& place);
    /// Finds the way to the reachable point nearest to `destination`.
    void HeadFor(Vec2 destination);
    void Stop() { _corners.clear(); }

    Vec2 Position() const { return _place.point; }
    bool IsOver() const { return _corners.empty(); }
    /// Where the way next turns, or ends. Only while it is not over.
    Vec2 NextCorner() const { return _corners.back(); }
    float Length() const;

    /// Goes `distance` along the way, or to its end.
    void Advance(float distance);
    /// Takes `step` in place of following the way, unless that gains too little or loses sight of the next corner.
    bool TrySwerve(Vec2 step);
    /// Gives up the way and moves by `step`.
    void Slide(Vec2 step);

private:
    void ArriveAt(const NavPlace& place);
    void CutCorners();

    const NavMesh& _mesh;
    NavPlace _place;
    /// The goal first, the next corner last.
    std::vector<Vec2> _corners;
    /// Metres gone since the last look for a short cut.
    float _sinceShortCut = 0;
};

} // namespace Engine
