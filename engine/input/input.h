#pragma once

#include "engine/core/service.h"
#include "engine/math/vector.h"

#include <span>
#include <vector>

namespace Engine
{

enum class TouchPhase
{
    Began,
    Moved,
    Stationary,
    Ended,
    /// The system took the finger away, as when the window loses focus: no tap comes of it.
    Canceled,
};

/// One finger on the screen. The mouse, while its button is down, is one too.
struct Touch
{
    int finger = 0;
    TouchPhase phase = TouchPhase::Began;
    /// A screen point.
    Vec2 position{0};
    /// The way since the last frame.
    Vec2 delta{0};

    bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Canceled; }
};

/// The fingers on the screen, as they stand for this frame.
class Input : public Service<Input>
{
public:
    /// Oldest first. A finger is `Began` in its first frame and over in its last, even if it was quicker than that.
    static std::span<const Touch> Touches() { return Instance()._touches; }
    /// The direction keys or a stick, if the device has any: each axis from -1 to 1, right and up.
    static Vec2 Axes() { return Instance()._axes; }

    // The platform reports fingers between frames; they take effect with the next one.
    void Press(int finger, Vec2 position) { _reports.push_back({finger, TouchPhase::Began, position}); }
    void Move(int finger, Vec2 position) { _reports.push_back({finger, TouchPhase::Moved, position}); }
    void Release(int finger, Vec2 position) { _reports.push_back({finger, TouchPhase::Ended, position}); }
    void CancelAll();
    void SetAxes(Vec2 axes) { _axes = axes; }

    void BeginFrame();

private:
    /// False when the report has to wait for the next frame.
    bool Apply(const Touch& report);

    std::vector<Touch> _touches;
    std::vector<Touch> _reports;
    Vec2 _axes{0};
};

} // namespace Engine
