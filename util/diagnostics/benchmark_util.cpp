#include "util/diagnostics/benchmark_util.h"

#include "engine/core/log.h"

namespace Quillet::Util
{

void BenchmarkUtil::Check(std::string_view tag, std::string_view title, int times, const Engine::Callback<>& job)
{
    const Clock::time_point stamp = GetStamp();
    for (int i = 0; i < times; ++i)
        job();
    Record(tag, title, stamp, times);
}

void BenchmarkUtil::Record(std::string_view tag, std::string_view title, Clock::time_point stamp, int times)
{
    const Clock::duration taken = Clock::now() - stamp;
    const double milliseconds = std::chrono::duration<double, std::milli>(taken).count();
    // Ticks of a tenth of a microsecond as well: a whole number, and fine enough for a job that takes no millisecond.
    const auto ticks = std::chrono::duration_cast<std::chrono::duration<int64_t, std::ratio<1, 10'000'000>>>(taken);
    constexpr bool kIsHighResolution = Clock::period::den >= 1'000'000;
    Engine::Log::Info("[{0}] {1} : {2} ms, {3} ticks, {4} times, isHighResolution {5}", tag, title, milliseconds,
                      ticks.count(), times, kIsHighResolution ? "True" : "False");
}

} // namespace Quillet::Util
