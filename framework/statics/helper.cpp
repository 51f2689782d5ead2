/*
 * Loads the static tables through an installed parser and remembers the versions object that named
 * them. `Init` has to come before `Load`, which reads the versions text, then one text for each
 * table in it, and hands each to the parser. The helper and the versions sit in two variables of
 * this file that the static methods share, and one handler resets both.
 */
#include "framework/statics/helper.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/statics/parser.h"
#include "framework/ui/string_extensions.h"

#include <fmt/core.h>
#include <nlohmann/json.hpp>

#include <optional>

namespace Quillet::Statics
{

namespace
{

constexpr std::string_view kVersionsResource = "text/statics/versions";

// Null until `Init`; `Load` checks for that before it uses the helper.
std::unique_ptr<Helper> runHelper;
// Empty until a versions text has parsed as an object, which is how `staticVersions` knows that it
// has nothing to give.
std::optional<Engine::Json> runVersions;
const Engine::RunState forgetLoader([] {
    runHelper.reset();
    runVersions.reset();
});

std::unique_ptr<Helper>& Singleton()
{
    return runHelper;
}

std::optional<Engine::Json>& StaticVersionSet()
{
    return runVersions;
}

/// A text resource is a file with the ending ".json" below the assets.
std::optional<std::string> LoadText(std::string_view name)
{
    const std::string path = fmt::format("{}.json", name);
    // Looking first makes a missing file a quiet empty result, which the caller may report; only a
    // file that is there but fails to read is logged here.
    if (!Engine::Resources::Locate(path))
        return std::nullopt;
    try
    {
        return Engine::Resources::ReadFile(path);
    }
    catch (const Engine::DataError& failure)
    {
        Engine::Log::Error("{}", failure.what());
        return std::nullopt;
    }
}

/// A version is a number, or a text that reads as one.
int VersionOf(const Engine::Json& value)
{
    struct Version
    {
        int version = 0;
        void Fields(Util::RecordFields& fields) { fields("version", version); }
    } record;
    // The decoder fills fields by name, so the bare value is first wrapped: 3 becomes {"version":
    // 3}.
    Util::StringExtensions::DecodeTo(Engine::Json{{"version", value}}, record);
    return record.version;
}

} // namespace

std::unique_ptr<IParser> Helper::CreateParser(std::string_view typeName)
{
    // The one parser of the game's tables.
    if (typeName == Parser::kTypeName)
        return std::make_unique<Parser>();
    return nullptr;
}

// Takes over the parser, and an earlier helper goes together with its own. Versions that were
// loaded before stay until the next load replaces them.
void Helper::Init(std::unique_ptr<IParser> parser)
{
    Singleton().reset(new Helper(std::move(parser)));
}

void Helper::Load(const LoadingListener& callback)
{
    bool isSuccess = false;
    if (!Singleton() || !Singleton()->_parser)
        Engine::Log::Error("[Helper.Load] There is no table parser: the tables stay unread.");
    else
        isSuccess = Singleton()->LoadAll();
    // Runs on failure too, so a waiting caller always gets an answer; an empty callback is
    // allowed.
    if (callback)
        callback(isSuccess);
}

bool Helper::LoadAll()
{
    const std::optional<std::string> versionsText = LoadText(kVersionsResource);
    if (!versionsText)
        return false;
    // The flags turn exceptions off and let comments in the file pass. A malformed text then gives
    // a discarded value, which the object test below catches.
    Engine::Json versions = Engine::Json::parse(*versionsText, nullptr, false, true);
    if (!versions.is_object())
    {
        Engine::Log::Error("[Helper.Load] {} is no JSON object of table versions.", kVersionsResource);
        return false;
    }
    // Stored before the tables are read, so the versions stay known even if a table is missing.
    // The reference points into the stored value, which must not be replaced during the loop.
    const Engine::Json& tables = StaticVersionSet().emplace(std::move(versions));

    for (const auto& [table, version] : tables.items())
    {
        // RemoteConfig at version 7 gives "text/statics/RemoteConfig_7", and `LoadText` adds the
        // ending.
        const std::string name = fmt::format("text{0}statics{1}{2}_{3}", "/", "/", table, VersionOf(version));
        if (const std::optional<std::string> text = LoadText(name))
            _parser->ParseStatic(table, *text);
        else
            Engine::Log::Error("[Helper.Load] The versions file names the table {}, but there is no {}.", table, name);
    }
    return true;
}

std::string Helper::staticVersions()
{
    const std::optional<Engine::Json>& versions = StaticVersionSet();
    return versions.has_value() ? versions->dump() : std::string();
}

} // namespace Quillet::Statics
