/*
 * Turns a JSON object into store entries and back, keeping the kind of each value.
 */
#include "tools/drive/prefs_json.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <sstream>

namespace Drive
{

using namespace Engine;

PrefEntries ReadPrefsFile(const std::filesystem::path& file)
{
    std::ostringstream text;
    text << std::ifstream(file).rdbuf();
    const Json json = DataNode::Parse(text.str(), file.native());

    PrefEntries entries;
    for (const DataNode& member : DataNode(json, file.native()).Members())
    {
        const std::string key(member.Key());
        // Asked before `IsNumber`, which holds for whole numbers too: 3 stays an integer and 3.0
        // goes on to the real branch.
        if (json[key].is_number_integer())
            entries[key] = member.AsInt();
        else if (member.IsNumber())
            entries[key] = member.AsFloat();
        else if (json[key].is_boolean())
            entries[key] = member.AsBool();
        else
            entries[key] = member.AsText();
    }
    return entries;
}

Json PrefsAsJson(const PrefEntries& entries)
{
    // Made an object at once, so that an empty store gives {} and not null.
    Json json = Json::object();
    for (const auto& [key, value] : entries)
        json[key] = std::visit([](const auto& held) { return Json(held); }, value);
    return json;
}

} // namespace Drive
