#pragma once

#include "engine/core/callback.h"

#include <chrono>
#include <string_view>

namespace Quillet::Util
{

/// Times a piece of work with the steady high-resolution clock and logs the result.
class BenchmarkUtil
{
public:
    using Clock = std::chrono::steady_clock;

    /// Runs `job` `times` times and logs how long that took in all.
    static void Check(std::string_view tag, std::string_view title, int times, const Engine::Callback<>& job);
    /// Logs the time since `stamp`, as though one job had run `times` times.
    static void Record(std::string_view tag, std::string_view title, Clock::time_point stamp, int times = 1);
    static Clock::time_point GetStamp() { return Clock::now(); }
    /// `Record` of one run since `stamp`.
    static void CheckStamp(std::string_view tag, std::string_view title, Clock::time_point stamp)
    {
        Record(tag, title, stamp);
    }
};

} // namespace Quillet::Util
