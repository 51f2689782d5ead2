/*
 * Reports failed enum draws out of line, sparing the header's templates the log include.
 */
#include "util/values/enum_util.h"

#include "engine/core/log.h"

namespace Quillet::Util::EnumDetail
{

void LogNoValue(const std::string& enumName)
{
    Engine::Log::Error("[EnumUtil.GetRandomValue] 해당 enum 은 값이 하나도 없습니다. enum: {}", enumName);
}

} // namespace Quillet::Util::EnumDetail
