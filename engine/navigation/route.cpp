#include "engine/navigation/route.h"

#include <algorithm>
#include <utility>

namespace Engine
{
namespace
{

/// Room for the corners of any way through a cafe, so that setting out allocates nothing.
constexpr size_t kUsualCorners = 64;
/// Metres between two looks for a short cut.
constexpr float kShortCutSpacing = 0.1f;
/// The share of its length by which a swerve must come nearer to the next corner.
constexpr float kLeastGain = 0.4f;
/// Metres within which a corner counts as reached.
constexpr float kReached = 1e-3f;

} // namespace

Route::Route(const NavMesh& mesh) : _mesh(mesh)
{
    _corners.reserve(kUsualCorners);
}

void Route::Start(const NavPlace& place)
{
    _place = place;
    Stop();
}

void Route::HeadFor(Vec2 destination)
{
    Stop();
    if (const std::optional<NavPlace> goal = _mesh.NearestReachable(_place.polygon, destination))
        _mesh.FindCorners(_place, *goal, _corners);
    std::ranges::reverse(_corners);
    CutCorners();
    ArriveAt(_place);
}

float Route::Length() const
{
    float length = IsOver() ? 0 : glm::distance(Position(), NextCorner());
    for (size_t i = 1; i < _corners.size(); ++i)
        length += glm::distance(_corners[i - 1], _corners[i]);
    return length;
}

// The legs are known to be clear, so the mesh is not asked for leave: rounding would catch them on corners they graze.
void Route::Advance(float distance)
{
    Vec2 point = Position();
    while (!IsOver() && glm::distance(point, NextCorner()) <= distance + kReached)
    {
        distance = std::max(distance - glm::distance(point, NextCorner()), 0.0f);
        point = NextCorner();
        _corners.pop_back();
    }
    if (!IsOver())
        point = Lerp(point, NextCorner(), distance / glm::distance(point, NextCorner()));
    ArriveAt({_mesh.NearestReachable(_place.polygon, point).value_or(_place).polygon, point});
}

bool Route::TrySwerve(Vec2 step)
{
    const NavPlace place = _mesh.Slide(_place, step);
    const float gain = glm::distance(Position(), NextCorner()) - glm::distance(place.point, NextCorner());
    if (gain <= kLeastGain * glm::length(step) || !_mesh.IsInSight(place, NextCorner()))
        return false;
    ArriveAt(place);
    return true;
}

void Route::Slide(Vec2 step)
{
    Start(_mesh.Slide(_place, step));
}

void Route::ArriveAt(const NavPlace& place)
{
    _sinceShortCut += glm::distance(std::exchange(_place, place).point, place.point);
    if (_sinceShortCut >= kShortCutSpacing)
        CutCorners();
    while (!IsOver() && glm::distance(Position(), NextCorner()) < kReached)
        _corners.pop_back();
}

// The search goes from polygon to polygon, and so leaves bends at the corners of tiles in the middle of open floor.
void Route::CutCorners()
{
    _sinceShortCut = 0;
    for (size_t i = 0; i + 1 < _corners.size(); ++i)
        if (_mesh.IsInSight(_place, _corners[i]))
            _corners.resize(i + 1);
}

} // namespace Engine
