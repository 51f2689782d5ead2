#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace Quillet::Core::AnalyticsV2
{

/// Where the code of an ad failure comes from. The name is sent as the failure's platform.
enum class EErrorFromType
{
    Unknown = 0,
    MaxSdk = 1,
};

std::string_view NameOf(EErrorFromType type);

/// Why an ad failed.
struct ErrorInfo
{
    ErrorInfo() = default;
    ErrorInfo(EErrorFromType fromType, int32_t code, std::string text)
        : ErrorFromType(fromType),
          ErrorCode(code),
          ErrorStr(std::move(text))
    {
    }

    // NOLINTBEGIN(readability-identifier-naming): the names that the back-ends read them by
    EErrorFromType ErrorFromType = EErrorFromType::Unknown;
    int32_t ErrorCode = 0;
    std::string ErrorStr;
    // NOLINTEND(readability-identifier-naming)

    bool operator==(const ErrorInfo&) const = default;
};

} // namespace Quillet::Core::AnalyticsV2
