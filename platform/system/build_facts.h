#pragma once

#include <filesystem>
#include <string_view>

/// What the build knows and the source does not.
namespace Platform::BuildFacts
{

std::string_view Version();

/// The hand-written assets: those installed beside the program (`../share/tablehop/`), or else the source tree's.
std::filesystem::path Assets();

/// The assets that the build makes from them: rasterised icons and synthesised sounds.
std::filesystem::path BuiltAssets();

} // namespace Platform::BuildFacts
