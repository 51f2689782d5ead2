#pragma once

#include "engine/math/vector.h"

#include <vector>

namespace Drive
{

class Run;

/// The thumb on the joystick: it walks the player along the floor's way to a point, one frame per call, and lifts
/// the thumb once there. It reads the camera's heading so that the stick is pushed the way the screen shows.
class Steering
{
public:
    /// Metres from the goal that count as there.
    static constexpr float kNear = 0.2f;

    explicit Steering(Run& run) : _run(run) {}

    /// One frame towards `goal`. True once the player stands there, or as near as the floor allows.
    bool StepTowards(Engine::Vec3 goal);
    /// One frame with the thumb lifted.
    void Stand();
    /// Lifts the thumb if it is down, which takes a frame.
    void Lift();
    /// Seconds of walking in which the player has hardly moved.
    double StuckSeconds() const { return _stuckSeconds; }
    /// Forgets the way, so that the next step looks for a new one.
    void Forget() { _way.clear(); }

private:
    /// The screen point that pushes the stick towards `direction` on the floor, pixels from the top left.
    Engine::Vec2 FingerFor(Engine::Vec3 direction) const;
    Engine::Vec2 StickCentre() const;
    float StickReach() const;
    void FollowProgress(Engine::Vec3 position);

    Run& _run;
    std::vector<Engine::Vec3> _way;
    Engine::Vec3 _wayGoal{0};
    double _wayTime = -1;
    bool _isDown = false;
    Engine::Vec2 _finger{0};
    /// Where the thumb went down, pixels from the top left.
    Engine::Vec2 _pressPoint{0};

    Engine::Vec3 _lastPosition{0};
    double _lastMoveTime = 0;
    double _stuckSeconds = 0;
};

} // namespace Drive
