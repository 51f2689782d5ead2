/*
 * Forwards a trace line to the engine log, tagged with class and function, and drops it unless the
 * build setting reports a development build.
 */
#include "framework/analytics/debug_logger.h"

#include "engine/core/log.h"
#include "framework/core/build_setting.h"

namespace Quillet::Core::AnalyticsV2
{

void DebugLogger::Log(std::string_view className, std::string_view funcName, std::string_view log)
{
    if (!BuildTools::BuildSetting::IS_DEV())
        return;
    Engine::Log::Info("<color=#88ff55>[<b>AnalyticsV2</b>.{}.{}]</color> {}", className, funcName, log);
}

} // namespace Quillet::Core::AnalyticsV2
