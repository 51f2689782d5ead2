/*
 * Runs marked-up text through RichTextReader and spells the letters back as one plain string, so
 * that a case is a pair of strings. Tags that are understood vanish into the letters' size, colour
 * and weight, and the rest comes through as text.
 */
#include "engine/text/rich_text.h"

#include <fmt/core.h>
#include <gtest/gtest.h>

using namespace Engine;

namespace
{

/// Each letter, followed by what sets it apart from plain text of size 20.
std::string Spelled(std::string_view text)
{
    std::string spelled;
    RichTextReader reader(text, 20);
    while (const std::optional<Letter> letter = reader.Next())
    {
        if (letter->icon)
            spelled += fmt::format("[{}]", *letter->icon);
        else if (letter->character > 127)
            spelled += fmt::format("({:X})", uint32_t{letter->character});
        else
            spelled += static_cast<char>(letter->character);
        spelled += letter->size != 20 ? fmt::format("{}", letter->size) : "";
        // The first byte alone tells the colours used here apart: 55 or FF.
        spelled += letter->color ? fmt::format("#{:02X}", letter->color->Bytes()[0]) : "";
        spelled += letter->isBold ? "*" : "";
    }
    return spelled;
}

TEST(RichTextTest, ReadsTagsAndLetsAllElseThrough)
{
    // A percentage is taken of the base size 20, not of the enclosing 30, so 50% gives 10. A
    // surplus closing tag is swallowed. Bold and colour close independently, even when crossed.
    const std::vector<std::pair<std::string_view, std::string_view>> cases{
        {"<sprite=10> x<br>y", "[10] x\ny"},
        {"a<size=16>bc", "ab16c16"},
        {"<size=30>a<size=50%>b</size>c</size>d</size>e", "a30b10c30de"},
        {"<color=#55aaff>a<color=\"red\"><b>b</color>c</b></color>d", "a#55b#FF*c#55*d"},
        {"<b><b><b><b><b><b><b><b><b><b>a", "a*"},
        {"1 < 2 <i>a</i> <b", "1 < 2 <i>a</i> <b"},
        {"<size=><size=-4><size=nan><size=9e9><>", "<size=><size=-4><size=nan><size=9e9><>"},
        {"<sprite=x><color=#12><<b>a", "<sprite=x><color=#12><a*"},
        {"é한😀", "(E9)(D55C)(1F600)"},
        {"\xFFx\x80y\xE2\x82z\xC0\x80\xF0\x9F", "(FFFD)x(FFFD)y(FFFD)z(FFFD)(FFFD)"},
    };
    for (const auto& [text, spelled] : cases)
        EXPECT_EQ(Spelled(text), spelled) << text;
}

} // namespace
