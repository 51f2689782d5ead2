/*
 * Turns colour recipes into colours. Mix splits a recipe into a base, a sign and a percentage,
 * looks up the plain colours through Plain and blends them. Read does the same for a node, and
 * turns an error into one that points at the node.
 */
#include "engine/models/palette.h"

#include "engine/assets/resources.h"

#include <fmt/core.h>

#include <charconv>
#include <cmath>

namespace Engine
{
namespace
{

constexpr std::string_view kFolder = "palettes";
/// Darker shades lean to plum, which stays lively where black would turn muddy.
constexpr std::string_view kDarkest = "#3A1A3A";
constexpr std::string_view kLightest = "#FFF";
constexpr float kGamma = 2.2f;

/// Mixes as light does.
Color Blend(const Color& from, const Color& to, float share)
{
    // Blends in linear light: halfway between 0 and 1 is about 0.73, not 0.5. Alpha stays that of
    // the first colour.
    const auto blend = [share](float a, float b) {
        return std::pow(Lerp(std::pow(a, kGamma), std::pow(b, kGamma), share), 1 / kGamma);
    };
    return {blend(from.r, to.r), blend(from.g, to.g), blend(from.b, to.b), from.a};
}

} // namespace

std::vector<DataNode> Palette::EntriesOf(const DataNode& colors)
{
    if (!colors.IsText())
        return colors.Members();
    const std::string path = Resources::PathOf(kFolder, colors.AsText(), ".json");
    if (!Resources::Locate(path))
        colors.Fail("there is no " + path);
    return Resources::ReadData(path).Members();
}

Color Palette::Mix(std::string_view recipe) const
{
    const size_t sign = recipe.find_first_of("+-");
    const Color base = Plain(recipe.substr(0, sign));
    if (sign == std::string_view::npos)
        return base;

    const bool isDarker = recipe[sign] == '-';
    const char* const end = std::to_address(recipe.end());
    unsigned percent = 0;
    // The number is unsigned, so a second sign as in "gold+-5" is an error.
    const auto [afterNumber, error] = std::from_chars(&recipe[sign] + 1, end, percent);
    const std::string_view rest(afterNumber, end);
    // After the number only a lighter shade may go on, with a space and a colour; "gold-20 coral"
    // is refused.
    if (error != std::errc() || percent > 100 || (!rest.empty() && (isDarker || rest.front() != ' ')))
        throw Error(fmt::format(R"(expected a shade such as "gold-20" or "gold+20 coral", found "{}")", recipe));
    const std::string_view extreme = isDarker ? kDarkest : kLightest;
    // The target goes through Plain, so it cannot be a shade itself.
    return Blend(base, Plain(rest.empty() ? extreme : rest.substr(1)), static_cast<float>(percent) / 100);
}

Color Palette::Read(const DataNode& recipe) const
{
    try
    {
        return Mix(recipe.AsText());
    }
    catch (const Error& error)
    {
        recipe.Fail(error.what());
    }
}

Color Palette::Plain(std::string_view nameOrHex) const
{
    // Hex comes first, then the palette's own names, which thus hide shared ones.
    if (const std::optional<Color> color = Color::FromHex(nameOrHex))
        return *color;
    if (const auto own = _colors.find(nameOrHex); own != _colors.end())
        return own->second;
    if (const auto shared = Resources::ReadData(Resources::PathOf(kFolder, "shared", ".json")).Find(nameOrHex))
        return Engine::Read<Color>(*shared);
    throw Error(fmt::format("there is no colour \"{}\"", nameOrHex));
}

} // namespace Engine
