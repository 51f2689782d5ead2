#include "platform/system/build_facts.h"

#include <system_error>

namespace Platform::BuildFacts
{

namespace
{

/// Where an installed game keeps its assets, beside the folder of its program; empty when it runs from its build.
const std::filesystem::path& InstalledShare()
{
    static const std::filesystem::path share = [] {
        std::error_code failed;
        const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", failed);
        if (failed)
            return std::filesystem::path();
        std::filesystem::path folder = program.parent_path().parent_path() / "share" / "tablehop";
        return std::filesystem::is_directory(folder / "assets", failed) ? folder : std::filesystem::path();
    }();
    return share;
}

} // namespace

std::string_view Version()
{
    return TABLEHOP_VERSION;
}

std::filesystem::path Assets()
{
    return InstalledShare().empty() ? std::filesystem::path(TABLEHOP_ASSETS) : InstalledShare() / "assets";
}

std::filesystem::path BuiltAssets()
{
    return InstalledShare().empty() ? std::filesystem::path(TABLEHOP_BUILT_ASSETS) : InstalledShare() / "built";
}

} // namespace Platform::BuildFacts
