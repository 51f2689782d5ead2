#include "engine/assets/resources.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Engine
{

Resources::Resources(std::vector<std::filesystem::path> folders) : _folders(std::move(folders)) {}

Resources::~Resources() = default;

std::string Resources::PathOf(std::string_view folder, std::string_view name, std::string_view extension)
{
    if (name.starts_with('/'))
        return fmt::format("{}{}", name.substr(1), extension);
    return fmt::format("{}/{}{}", folder, name, extension);
}

std::optional<std::filesystem::path> Resources::Locate(std::string_view path)
{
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
    if (const auto known = _assets.find({path, type}); known != _assets.end())
    {
        if (!known->second)
            throw DataError(fmt::format("{}: the file includes itself", path));
        return known->second.get();
    }
    if (!Locate(path))
        return nullptr;

    const auto entry = _assets.emplace(std::pair(path, type), nullptr).first;
    try
    {
        entry->second = load(path);
    }
    catch (...)
    {
        _assets.erase(entry);
        throw;
    }
    return entry->second.get();
}

} // namespace Engine
