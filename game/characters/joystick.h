#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "game/core/singleton.h"

namespace Engine
{
class Camera;
class Canvas;
class CanvasRect;
} // namespace Engine

/// Which axes a joystick's input keeps.
enum class AxisOptions
{
    Both,
    Horizontal,
    Vertical,
};

/// The thumb stick of the screen. A finger put down anywhere in its own rectangle brings the ring up under it;
/// dragging gives a direction and a strength, and lifting hides the ring again.
class Joystick : public Singleton<Joystick>, public Engine::PressHandler, public Engine::DragHandler
{
public:
    /// Right and up, each from -1 to 1.
    float Horizontal() const;
    float Vertical() const;
    Engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the knob may leave the centre, in ring radii.
    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range);
    /// Inputs up to this length count as none.
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone);
    ::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions options) { axisOptions = options; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool snap) { snapX = snap; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool snap) { snapY = snap; }
    Engine::Ref<Engine::CanvasRect> Background() const { return background; }

    /// Whether the ring is up, that is whether a finger steers.
    bool IsShown() const;

    /// Hides the ring and lets go of the input, as when the finger is lifted. Whatever covered the screen for a
    /// while calls this, so that a thumb held down meanwhile does not walk the player on.
    void Clear();

    void Fields(Engine::FieldList& fields) override;

    void OnPointerDown(const Engine::PointerEvent& event) override;
    void OnPointerUp(const Engine::PointerEvent& event) override;
    void OnBeginDrag(const Engine::PointerEvent& event) override { OnDrag(event); }
    void OnDrag(const Engine::PointerEvent& event) final;

protected:
    void Start() override;

    /// Applies the dead zone and the unit limit to `input`.
    virtual void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius,
                             Engine::Ref<Engine::Camera> camera);
    /// Drops the axis that the options leave out.
    void FormatInput();
    float SnapFloat(float value, ::AxisOptions snapAxis) const;
    /// Moves the ring after a finger that has gone further than `threshold` radii from its centre.
    void DragRingAlong(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius, float threshold);
    /// The anchored position of the ring that puts its centre under `screenPosition`.
    Engine::Vec2 ScreenPointToAnchoredPosition(Engine::Vec2 screenPosition) const;

    float handleRange = 1;
    float deadZone = 0;
    ::AxisOptions axisOptions = ::AxisOptions::Both;
    bool snapX = false;
    bool snapY = false;
    Engine::Ref<Engine::CanvasRect> background;
    Engine::Ref<Engine::CanvasRect> handle;
    Engine::Ref<Engine::CanvasRect> baseRect;
    Engine::Ref<Engine::Canvas> canvas;
    /// The canvas draws straight to the screen, so no camera takes part in the conversions.
    Engine::Ref<Engine::Camera> cam;
    Engine::Vec2 input{0};
};
