#pragma once

#include "engine/core/service.h"
#include "engine/device/wall_clock.h"

#include <cstdint>

namespace Engine
{

/// The clocks of the running frame, in seconds. They all stand still within a frame, but for `Local`.
class Time : public Service<Time>
{
public:
    static constexpr float kFixedDelta = 0.02f;
    /// A longer frame counts as this long, so that a hitch does not throw things through walls.
    static constexpr float kLongestFrame = 1.0f / 3;

    /// This frame's length in game time.
    static float Delta() { return Instance()._delta; }
    /// `Delta` averaged over the last few frames.
    static float SmoothDelta() { return Instance()._smoothDelta; }
    static float UnscaledDelta() { return Instance()._unscaledDelta; }

    /// Game time since the start.
    static double Now() { return Instance()._now; }
    static double UnscaledNow() { return Instance()._unscaledNow; }
    static double FixedNow() { return static_cast<double>(Instance()._fixedSteps) * kFixedDelta; }
    /// Time since the start, with long frames counted in full.
    static double Real() { return Instance()._real; }
    /// 0 while the first scene wakes, 1 in the first frame.
    static int64_t Frame() { return Instance()._frame; }
    static LocalTime Local() { return Instance()._wallClock.Now(); }

    /// Game seconds per real second, from the next frame on. At 0 game time stops and frames go on.
    static float Scale() { return Instance()._scale; }
    static void SetScale(float scale);

    explicit Time(const WallClock& wallClock) : _wallClock(wallClock) {}

    void BeginFrame(float realSeconds);

    /// Takes one fixed step if game time has got ahead of the fixed clock by that much.
    bool TakeFixedStep();

private:
    const WallClock& _wallClock;
    float _scale = 1;
    float _delta = 0;
    float _smoothDelta = 0;
    float _unscaledDelta = 0;
    float _averageFrame = 0;
    double _now = 0;
    double _unscaledNow = 0;
    double _real = 0;
    int64_t _frame = 0;
    int64_t _fixedSteps = 0;
};

/// Sums of frame times miss a round duration by a rounding error, which must not cost a whole frame.
inline constexpr double kTimeTolerance = 1e-5;

} // namespace Engine
