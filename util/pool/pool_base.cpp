/*
 * Holds the parts of the pool that do not depend on its item type: rounding list capacities and
 * logging refused growth and caught exceptions.
 */
#include "util/pool/pool_base.h"

#include "engine/core/log.h"

#include <bit>

namespace Quillet::Util::PoolDetail
{

int OptimalCapacity(int count)
{
    constexpr int kSmallest = 4;
    if (count < kSmallest + 1)
        return kSmallest;
    if (count >= kLimit)
        return kLimit;
    // Counts above 2^30 round up to 2^31, more than an int holds, so the limit is checked before
    // the cast. A count of 5 gives 8.
    const auto power = std::bit_ceil(static_cast<uint64_t>(count));
    return power > static_cast<uint64_t>(kLimit) ? kLimit : static_cast<int>(power);
}

void LogLimit(int64_t requested)
{
    Engine::Log::Info("{0} : {1} greater than {2}({3}/{4})", "Resize", "capacity", "Limit", requested, kLimit);
}

void LogException(const std::exception& exception)
{
    Engine::Log::Write({Engine::LogLevel::Exception, exception.what()});
}

void LogUnknownException()
{
    Engine::Log::Write({Engine::LogLevel::Exception, "an item of a pool threw something that is not an exception"});
}

} // namespace Quillet::Util::PoolDetail
