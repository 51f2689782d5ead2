#pragma once

#include "engine/math/vector.h"

namespace Drive
{

class Run;

/// Steers the player with the on-screen stick, as a person would, along the way that the navigation finds to a point
/// on the floor, and lets go there. It serves `walk`, which waits for the walk to end; the built-in player steers
/// frame by frame instead, as it keeps an eye on the game while it walks.
class Walker
{
public:
    /// Metres from the goal that count as there.
    static constexpr float kArrivalMetres = 0.15f;
    /// Seconds of game time a walk may take before it counts as lost.
    static constexpr float kLongestWalkSeconds = 90;
    /// Seconds without a step of progress, the camera being free, after which the player counts as stuck.
    static constexpr float kStuckSeconds = 4;

    explicit Walker(Run& run) : _run(run) {}

    /// Walks to (x, z) and lets go; throws if the player does not get there. A goal that something built during the
    /// walk now covers counts as reached at the nearest free point.
    void WalkTo(float x, float z);

private:
    /// The finger's offset from where it went down, in screen pixels, for a push towards `towards` on the floor.
    Engine::Vec2 FingerOffset(Engine::Vec3 towards, float push) const;
    /// Puts the finger down at `origin` if it is not, and moves it to `finger`; a frame.
    void Steer(Engine::Vec2 origin, Engine::Vec2 finger);
    void LetGo();

    Run& _run;
    bool _isDown = false;
};

/// The player's position on the floor; throws while there is no player.
Engine::Vec3 PlayerPosition();

} // namespace Drive
