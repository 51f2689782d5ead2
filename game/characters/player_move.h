#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine
{
class Animator;
class NavAgent;
} // namespace Engine

class Joystick;
class Player;

/// Walks the player by the joystick, as seen from the camera: it turns towards the stick's direction and walks
/// along its own facing, as fast as the stick is pushed. The carried stack sways while it walks and wobbles when it
/// stops.
class PlayerMove : public Engine::Component
{
public:
    static constexpr Engine::RoutineName kGetItemsMoveStop = "GetItemsMoveStop";

    void ChangeAnimator(Engine::Ref<Engine::Animator> animator) { _thisAnimator = animator; }
    /// One frame of turning and walking.
    void Move();
    /// One frame of the stack's sway; `magnitude` is how far the stick is pushed.
    void GetItemsMove(float magnitude);
    Engine::Routine GetItemsMoveStop();

    void Fields(Engine::FieldList& fields) override;

    /// How fast the player turns: a share of the way per second of frame time.
    float rotateSpeed = 20;
    /// This frame's stick: (right, 0, up).
    Engine::Vec3 joystickVector{0};
    /// The stick turned to the camera's heading.
    Engine::Vec3 moveVector{0};

protected:
    void Awake() override;

private:
    void Update() override;
    /// The frame is a stop: the first one after walking starts the wobble.
    void Stop();
    /// Puts a player that has left the walkable floor back on its rim, or at the stage's start.
    void ReturnToFloor();
    Engine::Ref<Joystick> CurrentJoystick() const;

    Engine::Ref<Joystick> _joystick;
    Engine::Ref<Player> _player;
    Engine::Ref<Engine::Animator> _thisAnimator;
    Engine::Ref<Engine::NavAgent> _thisAgent;
};
