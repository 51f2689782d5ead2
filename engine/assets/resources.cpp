/*
 * Finds asset files and keeps what was read from them. ReadFile gets its location from Locate, and
 * ReadData keeps the parsed result in `_data`. Loaded assets live in `_assets` by path and type:
 * ShareOrLoad fills it, and FindOrLoad also marks the entry as kept, which stops Forget and
 * UnloadUnused from dropping it.
 */
#include "engine/assets/resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Engine
{

Resources::Resources(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

Resources::~Resources() = default;

// With the folder "models" and the extension ".json", "cup" becomes "models/cup.json" and
// "/shared/cup" becomes "shared/cup.json".
std::string Resources::PathOf(std::string_view folder, std::string_view name, std::string_view extension)
{
    if (name.starts_with('/'))
        return fmt::format("{}{}", name.substr(1), extension);
    return fmt::format("{}/{}{}", folder, name, extension);
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path)
{
    // The first folder that has the file wins. A place that cannot be examined counts as not
    // having it, instead of throwing.
    for (const std::filesystem::path& folder : Instance()._folders)
        if (std::error_code ignored; std::filesystem::is_regular_file(folder / path, ignored))
            return folder / path;
    return std::nullopt;
}

std::string Resources::ReadFile(std::string_view path)
{
    const std::optional<std::filesystem::path> location = Locate(path);
    if (!location)
        ThrowMissing(path);
    const std::ifstream file(*location, std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: the file cannot be read", path));
    std::ostringstream content;
    content << file.rdbuf();
    return std::move(content).str();
}

DataNode Resources::ReadData(std::string_view path)
{
    auto& data = Instance()._data;
    auto entry = data.find(path);
    // Parsing comes before the insertion, so a file that fails leaves no entry and is read anew
    // next time.
    if (entry == data.end())
        entry = data.emplace(path, std::make_unique<Json>(DataNode::Parse(ReadFile(path), path))).first;
    return {*entry->second, entry->first};
}

void Resources::ThrowMissing(std::string_view path)
{
    throw DataError(fmt::format("{}: no such file in the assets", path));
}

const void* Resources::FindOrLoad(std::type_index type, const std::string& path, Loader load)
{
    const std::shared_ptr<const void> asset = ShareOrLoad(type, path, load);
    if (asset)
        _assets.at({path, type}).isKept = true;
    return asset.get();
}

std::shared_ptr<const void> Resources::ShareOrLoad(std::type_index type, const std::string& path, Loader load)
{
    if (const auto known = _assets.find({path, type}); known != _assets.end())
    {
        // An entry without an asset is still being loaded further up the call stack, so this
        // request came from its own loader.
        if (!known->second.asset)
            throw DataError(fmt::format("{}: the file includes itself", path));
        return known->second.asset;
    }
    if (!Locate(path))
        return nullptr;

    // Entered empty before loading, so that a nested request for the same asset is caught above.
    // If loading fails the entry must go, or the next request would be taken for such a nested
    // one.
    const auto entry = _assets.emplace(std::pair(path, type), Entry()).first;
    try
    {
        std::shared_ptr<const void> loaded = load(path);
        // Loading may have read other assets, but never this one: the map's nodes stay where they are.
        entry->second.asset = std::move(loaded);
    }
    catch (...)
    {
        _assets.erase(entry);
        throw;
    }
    return entry->second.asset;
}

bool Resources::Forget(std::type_index type, const std::string& path)
{
    // An entry that is being loaded must stay, because ShareOrLoad still holds an iterator to it.
    const auto known = _assets.find({path, type});
    if (known == _assets.end() || known->second.isKept || !known->second.asset)
        return false;
    _assets.erase(known);
    return true;
}

int Resources::UnloadUnused()
{
    int count = 0;
    auto& assets = Instance()._assets;
    for (auto entry = assets.begin(); entry != assets.end();)
    {
        const Entry& held = entry->second;
        // A count of one means that only this map holds the asset.
        if (!held.isKept && held.asset && held.asset.use_count() == 1)
        {
            entry = assets.erase(entry);
            ++count;
        }
        else
            ++entry;
    }
    return count;
}

} // namespace Engine
