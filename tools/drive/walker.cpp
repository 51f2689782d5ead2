#include "tools/drive/walker.h"

#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/navigation/navigation.h"
#include "engine/scene/object.h"
#include "game/characters/player.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "tools/drive/bare_stick.h"
#include "tools/drive/run.h"

#include <fmt/core.h>
#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <stdexcept>

namespace Drive
{
namespace
{

using namespace Engine;

/// The stick's ring on the reference canvas: 152 units across.
constexpr float kRingRadiusUnits = 76;
constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;
/// Where the finger goes down, as shares of the screen from the top left: low on the stick's area, clear of the
/// caption and the buttons.
constexpr Vec2 kFingerShare{0.5f, 0.7f};
/// Path points nearer than this are passed.
constexpr float kPassedMetres = 0.3f;
/// Within this of the goal the push eases off, so the player does not run past it.
constexpr float kEaseMetres = 1.2f;
constexpr float kLeastPush = 0.25f;
/// The path is looked up again this often, in frames, as the player drifts off it.
constexpr int kReplanFrames = 10;
/// Metres nearer that count as a step of progress.
constexpr float kProgressMetres = 0.05f;

float FlatDistance(Vec3 a, Vec3 b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

bool IsCameraBusy()
{
    const FollowCamera* camera = Singletons::followCamera.Get();
    return camera && camera->IsFollowingMode && !camera->following;
}

/// The first corner of the way that the player has not passed yet.
Vec3 NextCorner(const std::vector<Vec3>& path, Vec3 player, Vec3 end)
{
    for (const Vec3& point : path)
        if (FlatDistance(player, point) > kPassedMetres)
            return point;
    return end;
}

/// Tells a walk that no longer gets anywhere. A camera that shows something holds the player, and counts as progress.
class ProgressWatch
{
public:
    explicit ProgressWatch(float distance) : _nearest(distance), _start(Time::Real()), _lastStep(_start) {}

    void Note(float left)
    {
        if (left < _nearest - kProgressMetres || IsCameraBusy())
        {
            _nearest = std::min(_nearest, left);
            _lastStep = Time::Real();
        }
    }

    bool IsOver() const
    {
        const double now = Time::Real();
        return now - _lastStep > Walker::kStuckSeconds || now - _start > Walker::kLongestWalkSeconds;
    }

private:
    float _nearest;
    double _start;
    double _lastStep;
};

} // namespace

Vec3 PlayerPosition()
{
    const GameManager* game = Singletons::gameManager.Get();
    if (!game || !game->PlayerRef())
        throw std::runtime_error("there is no player");
    return game->PlayerRef()->Owner().Position();
}

Vec2 Walker::FingerOffset(Vec3 towards, float push) const
{
    // The stick's input is turned by the camera's heading into the floor's frame, so turn back by it.
    const Ref<Camera> view = Camera::Main();
    const float heading = view ? view->Transform().Euler().y : 0.0f;
    const Vec3 input = glm::inverse(FromEuler({0, heading, 0})) * Vec3(towards.x, 0, towards.z);
    const Vec2 flat = glm::length(Vec2(input.x, input.z)) > 0 ? glm::normalize(Vec2(input.x, input.z)) : Vec2(0);
    const Vec2 screen = Vec2(Screen::Size());
    const float radius = kRingRadiusUnits * std::min(screen.x / kCanvasWidth, screen.y / kCanvasHeight);
    // Up on the stick is up on the screen, and screen points run downwards.
    return Vec2(flat.x, -flat.y) * radius * push;
}

void Walker::Steer(Vec2 origin, Vec2 finger)
{
    if (!_isDown)
    {
        _run.Press(origin);
        _isDown = true;
    }
    _run.Move(finger);
}

void Walker::LetGo()
{
    if (_isDown)
        _run.Release();
    _isDown = false;
}

void Walker::WalkTo(float x, float z)
{
    const Vec3 goal{x, 0, z};
    const Vec2 origin = BareStickPoint(Vec2(Screen::Size()) * kFingerShare);
    std::vector<Vec3> path = Navigation::FindPath(PlayerPosition(), goal);
    // Whether the goal could be reached when the walk began: something built on it since ends the walk beside it.
    const bool wasReachable = !path.empty() && FlatDistance(path.back(), goal) <= kArrivalMetres;
    ProgressWatch watch(FlatDistance(PlayerPosition(), goal));

    for (int frames = 1;; ++frames)
    {
        const Vec3 player = PlayerPosition();
        if (frames % kReplanFrames == 0)
            path = Navigation::FindPath(player, goal);
        // Where the way ends: the goal, or the nearest point to it that can be reached.
        const Vec3 end = path.empty() ? goal : path.back();
        const float left = FlatDistance(player, end);
        const bool isCovered = wasReachable && FlatDistance(end, goal) > kArrivalMetres;
        if (left <= kArrivalMetres)
        {
            LetGo();
            if (FlatDistance(player, goal) > kArrivalMetres && !wasReachable)
                throw std::runtime_error(fmt::format("({}, {}) cannot be reached: the way ends {:.2f} m from it", x, z,
                                                     FlatDistance(player, goal)));
            return;
        }
        watch.Note(left);
        if (watch.IsOver())
        {
            LetGo();
            // Pushed off a goal that something built now covers, the player stands as near as the floor allows.
            if (isCovered)
                return;
            throw std::runtime_error(
                fmt::format("the player did not get to ({}, {}): stopped {:.2f} m away at ({:.2f}, {:.2f})", x, z, left,
                            player.x, player.z));
        }
        const float push = std::clamp(left / kEaseMetres, kLeastPush, 1.0f);
        Steer(origin, origin + FingerOffset(NextCorner(path, player, end) - player, push));
    }
}

} // namespace Drive
