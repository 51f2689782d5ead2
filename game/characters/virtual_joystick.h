#pragma once

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/core/singleton.h"

#include <optional>

namespace Engine
{
class CanvasRect;
struct Touch;
} // namespace Engine

/// A second thumb stick that, unlike the steering one, reads the mouse or the fingers itself every frame and only
/// reports what it sees. A press on its own object brings the ring up under the pointer; the way from the ring's
/// centre, in ring sizes, is the input.
class VirtualJoystick : public Singleton<VirtualJoystick>
{
public:
    /// Squared input length above which the stick counts as moving.
    static constexpr float kClickThreshold = 0.02f;
    /// Share of the ring's size that the knob may leave its centre.
    static constexpr float kKnobTravel = 0.4f;

    /// Right, from -1 to 1; the device's own axis while the stick is at rest.
    float Horizontal() const;
    /// Up, from -1 to 1; the device's own axis while the stick is at rest.
    float Vertical() const;
    /// The input's way on the screen, of length 1, or none.
    Engine::Vec2 Direction() const;
    bool IsMove() const;
    /// Whether an interface object, or a flat collider that the camera sees, lies under the mouse.
    bool IsPointerOverUIObject() const;
    static bool IsPointerOverUIObject(Engine::Vec2 screenPoint);

    /// X right, y 0, z up, of length at most 1.
    Engine::Vec3 InputVector() const { return inputVector; }
    float InputVectorDistance() const { return inputVectorDistance; }
    bool Touched() const { return touched; }
    int TouchFingerId() const { return touchFingerId; }
    Engine::Vec3 CurrentDirection() const { return _currentDirection; }
    void SetCurrentDirection(Engine::Vec3 direction) { _currentDirection = direction; }
    bool IsEnableTouch() const { return _isEnableTouch; }
    void SetIsEnableTouch(bool enable) { _isEnableTouch = enable; }

    /// Raised when the finger or the mouse button is lifted.
    Engine::Event<> TouchInputEvent;

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
    void Start() override;

private:
    void Update() override;
    void ControlWithMouse(const Engine::Touch* mouse);
    void ControlWithTouches();
    /// Whether the interface hit under `screenPoint` includes the own object; with `topmost`, whether it is first.
    bool HitsSelf(Engine::Vec2 screenPoint, bool topmost) const;
    /// Puts the ring's centre under `screenPoint`.
    void MoveRing(Engine::Vec2 screenPoint);
    /// The input from a pointer at `screenPoint`; a length of `unitAt` or more counts as 1.
    void Steer(Engine::Vec2 screenPoint, bool atUnit);
    /// Not touched, no input, the knob centred and the ring back at rest.
    void ClearJoystick();

protected:
    Engine::Ref<Engine::CanvasRect> bgTransform;
    Engine::Ref<Engine::CanvasRect> joystickTransform;
    /// The ring's resting anchored position.
    Engine::Vec2 joystickPosition{0};
    Engine::Vec3 inputVector{0};
    float inputVectorDistance = 0;
    bool touched = false;
    int touchFingerId = -1;
    Engine::Vec3 _currentDirection{0, 0, 1};
    bool _isEnableTouch = false;

private:
    /// Where the mouse was last seen.
    std::optional<Engine::Vec2> _mousePosition;
};
