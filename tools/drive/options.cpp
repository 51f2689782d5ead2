/*
 * Declares the command line and turns its texts into typed settings. Options that the CLI library
 * can read by itself are bound straight to the members; the time, the language and the size go
 * through parsers that give nothing for a bad text, which becomes a validation error. Defaults are
 * in place before parsing starts, so an option left out keeps its own.
 */
#include "tools/drive/options.h"

#include "engine/core/enum_names.h"
#include "platform/system/build_facts.h"

#include <CLI/CLI.hpp>

#include <iomanip>
#include <sstream>

namespace Drive
{
namespace
{

constexpr int kLongestSide = 8192;

/// Whether all of the text was read, and without a fault.
bool IsUsedUp(std::istream& text)
{
    // Reading a last number up to the end does not fail the stream, so one more `get` must find
    // nothing: "720x1280px" is refused for its tail.
    return text && text.get() == std::istream::traits_type::eof();
}

std::optional<Engine::LocalTime> ParseTime(const std::string& value)
{
    using namespace std::chrono;
    std::istringstream text(value);
    // No text can give -1 seconds, so if they were never read the check below still sees it.
    std::tm parts{.tm_sec = -1};
    text >> std::get_time(&parts, "%Y-%m-%dT%H:%M:%S");
    // `tm` counts years from 1900 and months from 0, so 2027-03 is held as 127 and 2. `ok` then
    // refuses days that the month lacks, such as 30 February.
    const year_month_day date = year(parts.tm_year + 1900) / (parts.tm_mon + 1) / parts.tm_mday;
    if (!IsUsedUp(text) || !date.ok() || parts.tm_sec < 0)
        return std::nullopt;
    return local_days(date) + hours(parts.tm_hour) + minutes(parts.tm_min) + seconds(parts.tm_sec);
}

std::optional<Engine::Int2> ParseSize(const std::string& value)
{
    std::istringstream text(value);
    Engine::Int2 size{0};
    char by = 0;
    text >> size.x >> by >> size.y;
    // Clamping changes a side outside 1 to 8192, so 0x1280 becomes 1x1280, differs from what was
    // read and is refused.
    if (!IsUsedUp(text) || by != 'x' || glm::clamp(size, 1, kLongestSide) != size)
        return std::nullopt;
    return size;
}

/// An option in a text form of our own, of which its default is an example.
template <class Value, class Parse>
void AddParsed(CLI::App& commandLine, const char* name, Value& value, Parse parse, const char* example,
               const char* help)
{
    const auto read = [=, &value](const std::string& text) {
        const std::optional<Value> parsed = parse(text);
        if (!parsed)
            throw CLI::ValidationError(name, std::string("expected something like ") + example);
        value = *parsed;
    };
    // Sets the default through the same parser, so an example that does not parse throws as soon
    // as the option is declared.
    read(example);
    commandLine.add_option_function<std::string>(name, read, help)->default_str(example);
}

} // namespace

// The library keeps references to the members, so this object must stay alive and in place until
// parsing is over.
void Options::DeclareOn(CLI::App& commandLine)
{
    assets = Platform::BuildFacts::Assets();
    commandLine.add_option("--data-dir", dataFolder, "The persistent data folder")->required();
    commandLine.add_option("--assets", assets, "The assets; the repository's by default")
        ->check(CLI::ExistingDirectory);
    commandLine.add_option("--seed", seed, "The random seed")->capture_default_str();
    AddParsed(commandLine, "--now", now, ParseTime, "2027-03-01T12:00:00", "The local time at the start");
    AddParsed(commandLine, "--language", language, Engine::ParseEnum<Engine::SystemLanguage>, "English",
              "The device's system language");
    AddParsed(commandLine, "--size", size, ParseSize, "720x1280", "The screen in pixels");
    commandLine.add_option("--fps", framesPerSecond, "Frames per simulated second")
        ->check(CLI::Range(3, 1000))
        ->capture_default_str();
    commandLine.add_option("--scene", scene, "The scene to start in, by its number in scenes/index.json")
        ->check(CLI::NonNegativeNumber)
        ->capture_default_str();
    commandLine.add_option("--prefs", prefsFile, "A JSON object to write into the store before the start")
        ->check(CLI::ExistingFile);
}

} // namespace Drive
