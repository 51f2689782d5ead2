/*
 * Turns marked-up UTF-8 into letters, one for each call of `Next`. At each position a tag is tried
 * first: it changes the stacks of open sizes, colours and bolds, or fills the letter itself. What
 * is refused as a tag is decoded as a character. The text is consumed from the front and not
 * copied, so it must stay alive while it is read.
 */
#include "engine/text/rich_text.h"

#include <bit>
#include <charconv>

namespace Engine
{
namespace
{

constexpr char32_t kBadCharacter = 0xFFFD;
constexpr size_t kLongestTag = 32;
constexpr float kLargestSize = 1000;

constexpr std::array<std::pair<std::string_view, std::string_view>, 8> kNamedColors{{
    {"black", "#000"},
    {"blue", "#00F"},
    {"green", "#0F0"},
    {"orange", "#FF8000"},
    {"purple", "#A020F0"},
    {"red", "#F00"},
    {"white", "#FFF"},
    {"yellow", "#FF0"},
}};

// The count of leading one bits in the first byte is the length of the sequence, and none means
// ASCII. A count of one is a continuation byte out of place. The text must not be empty.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<uint8_t>(text.front());
    text.remove_prefix(1);
    const int length = std::countl_one(lead);
    if (length == 0)
        return lead;
    if (length == 1 || length > 4)
        return kBadCharacter;

    // Keeps the lead byte's share of the bits: for length 3 the mask is 0x7F >> 3 = 0x0F.
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        // The byte that does not fit stays in the text and is read afresh, so a sequence cut short
        // does not swallow the letter after it.
        if (text.empty() || (text.front() & 0xC0) != 0x80)
            return kBadCharacter;
        character = character << 6 | (text.front() & 0x3F);
        text.remove_prefix(1);
    }
    // Refuses overlong forms: 0xC0 0x80 would give 0, but two bytes must reach 0x80.
    constexpr std::array<char32_t, 5> kLeastOfLength{0, 0, 0x80, 0x800, 0x10000};
    return character < kLeastOfLength[length] || character > 0x10FFFF ? kBadCharacter : character;
}

template <class Number>
std::optional<Number> ParseNumber(std::string_view text)
{
    Number number{};
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    // The number must use up the whole text, so "12px" gives nothing rather than 12.
    return error == std::errc() && end == text.end() ? std::optional(number) : std::nullopt;
}

std::optional<Color> ParseColor(std::string_view text)
{
    for (const auto& [name, hex] : kNamedColors)
        if (text == name)
            return Color::FromHex(hex);
    return Color::FromHex(text);
}

std::string_view Unquoted(std::string_view text)
{
    return text.size() >= 2 && text.front() == '"' && text.back() == '"' ? text.substr(1, text.size() - 2) : text;
}

} // namespace

std::optional<Letter> RichTextReader::Next()
{
    Letter letter;
    // Tags that only change the style leave the letter empty, and the loop goes on to what follows
    // them.
    while (letter.character == 0 && !letter.icon)
    {
        if (_rest.empty())
            return std::nullopt;
        if (!TakeTag(letter))
            letter.character = TakeCharacter(_rest);
    }
    letter.size = _sizes.Top().value_or(_baseSize);
    letter.color = _colors.Top();
    letter.isBold = _bolds.Top().has_value();
    return letter;
}

bool RichTextReader::TakeTag(Letter& letter)
{
    const size_t end = _rest.front() == '<' ? _rest.substr(0, kLongestTag).find('>') : std::string_view::npos;
    if (end == std::string_view::npos)
        return false;
    const std::string_view tag = _rest.substr(1, end - 1);
    const size_t equals = tag.find('=');
    // Nothing has been consumed yet, so a refused tag comes out as text, beginning with its '<'.
    if (!Apply(tag.substr(0, equals), equals < tag.size() ? Unquoted(tag.substr(equals + 1)) : "", letter))
        return false;
    _rest.remove_prefix(end + 1);
    return true;
}

bool RichTextReader::Apply(std::string_view name, std::string_view value, Letter& letter)
{
    if (name == "size")
        return _sizes.Open(ParseSize(value));
    if (name == "color")
        return _colors.Open(ParseColor(value));
    if (name == "b")
        return _bolds.Open(true);
    if (name == "sprite")
    {
        letter.icon = ParseNumber<int>(value);
        return letter.icon.has_value();
    }

    if (name == "br")
        letter.character = '\n';
    else if (name == "/size")
        _sizes.Close();
    else if (name == "/color")
        _colors.Close();
    else if (name == "/b")
        _bolds.Close();
    else
        return false;
    return true;
}

std::optional<float> RichTextReader::ParseSize(std::string_view value) const
{
    const bool isShare = value.ends_with('%');
    // What cannot be read becomes 0, which the range below refuses. A share is taken of the base
    // size and not of the enclosing tag: with a base of 20, 50% is 10 at any depth.
    const float number = ParseNumber<float>(value.substr(0, value.size() - (isShare ? 1 : 0))).value_or(0);
    if (number > 0 && number <= kLargestSize)
        return isShare ? _baseSize * number / 100 : number;
    return std::nullopt;
}

} // namespace Engine
