/*
 * Gives enum values their text through the engine's EnumName; since names are sent, renaming an
 * enumerator changes the reports.
 */
#include "framework/analytics/analytics_types.h"

#include "engine/core/enum_names.h"

namespace Quillet::Core::AnalyticsV2
{

std::string_view NameOf(EErrorFromType type)
{
    return Engine::EnumName(type);
}

std::string_view NameOf(EInterstitialAdsFunnel step)
{
    return Engine::EnumName(step);
}

} // namespace Quillet::Core::AnalyticsV2
