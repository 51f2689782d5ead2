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

float FlatDistance(Vec3 a, Vec3 b)
{
    return glm::length(Vec2(a.x - b.x, a.z - b.z));
}

bool IsCameraBusy()
{
    const FollowCamera* camera = Singletons::followCamera.Get();
    return camera && camera->IsFollowingMode && !camera->following;
}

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

void Walker::WalkTo(float x, float z)
{
    const Vec3 goal{x, 0, z};
    const Vec2 screen = Vec2(Screen::Size());
    const Vec2 origin = screen * kFingerShare;

    std::vector<Vec3> path;
    int frames = 0;
    double startTime = Time::Real();
    double lastProgressTime = startTime;
    float bestDistance = FlatDistance(PlayerPosition(), goal);
    bool isDown = false;
    bool wasReachable = false;
    const auto letGo = [&] {
        if (isDown)
            _run.Release();
        isDown = false;
    };

    while (true)
    {
        const Vec3 player = PlayerPosition();
        if (frames % kReplanFrames == 0)
            path = Navigation::FindPath(player, goal);
        if (frames == 0)
            wasReachable = !path.empty() && FlatDistance(path.back(), goal) <= kArrivalMetres;
        ++frames;
        // Where the way ends: the goal, or the nearest point to it that can be reached.
        const Vec3 end = path.empty() ? goal : path.back();
        const float left = FlatDistance(player, end);
        if (left <= kArrivalMetres)
        {
            letGo();
            // Something built on the goal during the walk, such as a table on its own spot, ends it beside it.
            if (FlatDistance(player, goal) > kArrivalMetres && !wasReachable)
                throw std::runtime_error(fmt::format("({}, {}) cannot be reached: the way ends {:.2f} m from it", x, z,
                                                     FlatDistance(player, goal)));
            return;
        }

        const double now = Time::Real();
        if (left < bestDistance - 0.05f || IsCameraBusy())
        {
            bestDistance = std::min(bestDistance, left);
            lastProgressTime = now;
        }
        if (now - lastProgressTime > kStuckSeconds || now - startTime > kLongestWalkSeconds)
        {
            letGo();
            // Pushed off a goal that something built now covers, the player stands as near as the floor allows.
            if (wasReachable && FlatDistance(end, goal) > kArrivalMetres)
                return;
            throw std::runtime_error(
                fmt::format("the player did not get to ({}, {}): stopped {:.2f} m away at ({:.2f}, {:.2f})", x, z, left,
                            player.x, player.z));
        }

        Vec3 next = end;
        for (const Vec3& point : path)
            if (FlatDistance(player, point) > kPassedMetres)
            {
                next = point;
                break;
            }
        const float push = std::clamp(left / kEaseMetres, kLeastPush, 1.0f);
        const Vec2 finger = origin + FingerOffset(next - player, push);
        if (!isDown)
        {
            _run.Press(origin);
            isDown = true;
        }
        _run.Move(finger);
    }
}

} // namespace Drive
