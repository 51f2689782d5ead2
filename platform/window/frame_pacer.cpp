#include "platform/window/frame_pacer.h"

#include <algorithm>
#include <thread>
#include <utility>

namespace Platform
{

float FramePacer::WaitForFrame(int framesPerSecond)
{
    // Counted from when the last frame was due, so that oversleeping does not add up. A late frame is not made up for.
    _due = std::max(_due + Clock::duration(std::chrono::seconds(1)) / framesPerSecond, Clock::now());
    std::this_thread::sleep_until(_due);

    const Clock::time_point now = Clock::now();
    return std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count();
}

} // namespace Platform
