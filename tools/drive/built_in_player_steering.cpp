#include "tools/drive/built_in_player_steering.h"

#include "engine/canvas/canvas_rect.h"
#include "engine/core/time.h"
#include "engine/device/screen.h"
#include "engine/graphics/camera.h"
#include "engine/math/rotation.h"
#include "engine/navigation/navigation.h"
#include "game/characters/joystick.h"
#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "tools/drive/bare_stick.h"
#include "tools/drive/run.h"

#include <algorithm>

namespace Drive
{
namespace
{

using namespace Engine;

/// Way points nearer than this are passed.
constexpr float kPassed = 0.15f;
/// Within this of the last point the thumb eases off, so that the player does not overshoot at a low frame rate.
constexpr float kEaseDistance = 0.8f;
constexpr float kLeastPush = 0.3f;
/// The thumb stays inside the ring, which would otherwise be dragged along and skew the direction.
constexpr float kMostPush = 0.9f;
/// A way is looked for again this often, for the floor changes as things are built.
constexpr double kReplanSeconds = 0.5;
/// Metres the goal may move before the way is looked for again.
constexpr float kGoalMoved = 0.1f;
/// Moving less than this counts as standing still.
constexpr float kHardlyMoved = 0.05f;
/// The ring's radius in pixels when the stick has no ring to measure.
constexpr float kDefaultReach = 100;

float FlatDistance(Vec3 a, Vec3 b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

std::optional<Vec3> PlayerPosition()
{
    const GameManager* game = Singletons::gameManager.Get();
    if (!game || !game->PlayerRef())
        return std::nullopt;
    return game->PlayerRef()->Owner().Position();
}

/// A screen point from the bottom left as pixels from the top left.
Vec2 FromTopLeft(Vec2 screenPoint)
{
    return {screenPoint.x, static_cast<float>(Screen::Size().y) - screenPoint.y};
}

} // namespace

Vec2 Steering::StickCentre() const
{
    const Joystick* stick = Singletons::Joystick.Get();
    const Ref<CanvasRect> area = stick ? stick->Owner().Get<CanvasRect>() : nullptr;
    if (!area || area->ScreenRect().IsEmpty())
        return FromTopLeft(Vec2(Screen::Size()) * 0.5f);
    // A panel over the middle of the stick's area takes the finger: it goes down higher up, where the stick is bare.
    return BareStickPoint(FromTopLeft(area->ScreenRect().Centre()));
}

float Steering::StickReach() const
{
    const Joystick* stick = Singletons::Joystick.Get();
    const Ref<CanvasRect> ring = stick ? stick->Background() : nullptr;
    const float radius = ring ? ring->ScreenRect().Size().x * 0.5f : 0.0f;
    return radius > 1 ? radius * std::max(stick->HandleRange(), 0.1f) : kDefaultReach;
}

Vec2 Steering::FingerFor(Vec3 direction) const
{
    const Ref<Camera> view = Camera::Main();
    const float heading = view ? view->Transform().Euler().y : 0.0f;
    // The game turns the stick by the camera's heading; this turns the wanted direction back.
    const Vec3 stick = glm::inverse(FromEuler({0, heading, 0})) * Vec3(direction.x, 0, direction.z);
    // While the thumb is down it pushes from where it went down, even if a panel opens over that spot meanwhile.
    const Vec2 centre = _isDown ? _pressPoint : StickCentre();
    const float reach = StickReach();
    // Up on the stick is up on the screen, which is fewer pixels from the top.
    return {centre.x + stick.x * reach, centre.y - stick.z * reach};
}

void Steering::FollowProgress(Vec3 position)
{
    const double now = Time::Real();
    if (FlatDistance(position, _lastPosition) > kHardlyMoved)
    {
        _lastPosition = position;
        _lastMoveTime = now;
    }
    _stuckSeconds = now - _lastMoveTime;
}

bool Steering::StepTowards(Vec3 goal)
{
    const std::optional<Vec3> position = PlayerPosition();
    if (!position)
    {
        Stand();
        return false;
    }
    if (FlatDistance(*position, goal) < kNear)
    {
        Stand();
        return true;
    }

    const double now = Time::Real();
    if (_way.empty() || FlatDistance(goal, _wayGoal) > kGoalMoved || now - _wayTime > kReplanSeconds)
    {
        _way = Navigation::FindPath(*position, goal);
        // The way starts where the player stands.
        if (!_way.empty())
            _way.erase(_way.begin());
        if (_way.empty())
            _way = {goal};
        _wayGoal = goal;
        _wayTime = now;
    }
    // The way ends as near to the goal as the floor allows.
    if (FlatDistance(*position, _way.back()) < kNear)
    {
        Stand();
        return true;
    }

    while (_way.size() > 1 && FlatDistance(_way.front(), *position) < kPassed)
        _way.erase(_way.begin());
    const auto next = _way.begin();
    Vec3 direction = *next - *position;
    direction.y = 0;
    direction = glm::normalize(direction);
    const float left = FlatDistance(*position, _way.back());
    const bool isLastLeg = next + 1 == _way.end();
    const float push = isLastLeg ? std::clamp(left / kEaseDistance, kLeastPush, 1.0f) * kMostPush : kMostPush;

    FollowProgress(*position);
    const Vec2 finger = FingerFor(direction * push);
    if (!_isDown)
    {
        // The ring comes up under the thumb, and the next frames push it.
        _finger = StickCentre();
        _pressPoint = _finger;
        _run.Press(_finger);
        _isDown = true;
    }
    else if (glm::length(finger - _finger) > 0.5f)
    {
        _finger = finger;
        _run.Move(finger);
    }
    else
        _run.Frame();
    return false;
}

void Steering::Lift()
{
    if (_isDown)
        Stand();
}

void Steering::Stand()
{
    if (_isDown)
    {
        _run.Release();
        _isDown = false;
    }
    else
        _run.Frame();
    if (const std::optional<Vec3> position = PlayerPosition())
        _lastPosition = *position;
    _lastMoveTime = Time::Real();
    _stuckSeconds = 0;
}

} // namespace Drive
