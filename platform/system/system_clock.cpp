/*
 * Adds the time zone's present offset from UTC, daylight saving included, to the system time,
 * which is first cut down to whole milliseconds.
 */
#include "platform/system/system_clock.h"

#include <ctime>

namespace Platform
{

Engine::LocalTime SystemClock::Now() const
{
    using namespace std::chrono;
    const system_clock::time_point now = system_clock::now();
    const std::time_t wholeSeconds = system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&wholeSeconds, &local);
    return Engine::LocalTime(floor<milliseconds>(now.time_since_epoch()) + seconds(local.tm_gmtoff));
}

} // namespace Platform
