#pragma once

#include <chrono>

namespace Platform
{

/// Holds a frame rate by sleeping.
class FramePacer
{
public:
    /// Sleeps until the next frame is due, and returns the seconds since the one before.
    float WaitForFrame(int framesPerSecond);

private:
    using Clock = std::chrono::steady_clock;

    Clock::time_point _lastFrame = Clock::now();
    Clock::time_point _due = _lastFrame;
};

} // namespace Platform
