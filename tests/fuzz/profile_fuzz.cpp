// The player's profile as any damaged file may hold it. What reads is written, read and written again to the same
// text; the daily banner counts always run alongside the totals.
#include "framework/core/user_data.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    using Quillet::Core::UserData;
    const auto read = UserData::FromJson(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!read)
        return 0;
    if (read->banner_daily_cnt.size() != read->banner_total_cnt.size() ||
        read->banner_daily_time.size() != read->banner_total_cnt.size())
    {
        std::fprintf(stderr, "the daily banner counts do not match the totals\n");
        std::abort();
    }
    const std::string once = read->ToJson();
    const auto again = UserData::FromJson(once);
    if (!again || again->ToJson() != once)
    {
        std::fprintf(stderr, "a profile read back from its own text writes another\n");
        std::abort();
    }
    return 0;
}
