#include "platform/system/build_facts.h"

namespace Platform::BuildFacts
{

std::string_view Version()
{
    return TABLEHOP_VERSION;
}

std::filesystem::path Assets()
{
    return TABLEHOP_ASSETS;
}

std::filesystem::path BuiltAssets()
{
    return TABLEHOP_BUILT_ASSETS;
}

} // namespace Platform::BuildFacts
