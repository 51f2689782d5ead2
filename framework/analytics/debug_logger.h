#pragma once

#include <string_view>

namespace Quillet::Core::AnalyticsV2
{

/// The analytics service's trace, in development builds only.
class DebugLogger
{
public:
    static void Log(std::string_view className, std::string_view funcName, std::string_view log);
};

} // namespace Quillet::Core::AnalyticsV2
