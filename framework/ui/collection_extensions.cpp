/*
 * Turns configuration text into numbers, booleans and lists without throwing on malformed values:
 * what cannot be read gives the caller's fallback. The number methods share `Read`, which trims,
 * checks the start and demands that the whole text is used up. The list methods go through
 * `ListOf`, which pairs the splitting with the matching single-value method, so a part of a list
 * is read by the same rules as a lone value.
 */
#include "framework/ui/collection_extensions.h"

#include <charconv>
#include <type_traits>

namespace Quillet::Util
{

namespace
{

bool IsBlank(char character)
{
    // The range runs from tab to carriage return, codes 9 to 13, so it takes in line feed,
    // vertical tab and form feed.
    return character == ' ' || (character >= '\t' && character <= '\r');
}

// Only narrows the view; the result points into the caller's text and must not outlive it.
std::string_view Trimmed(std::string_view text)
{
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

/// The whole text must be the number: "4.2" is no integer and "12abc" no number at all.
template <class T>
T Read(std::string_view text, T fallback)
{
    text = Trimmed(text);
    // `from_chars` accepts a minus but no plus, so "+5" would fail with the plus left on.
    if (text.starts_with('+'))
        text.remove_prefix(1);
    const std::string_view digits = text.starts_with('-') ? text.substr(1) : text;
    // Only a digit or a point may start the number itself, which keeps out "inf", "nan" and a second sign.
    if (digits.empty() || !((digits.front() >= '0' && digits.front() <= '9') || digits.front() == '.'))
        return fallback;

    // The byte types are read as numbers too: "65" gives 65, not the code of the character 6.
    T value{};
    std::from_chars_result result{};
    if constexpr (std::is_floating_point_v<T>)
        result = std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
    else
        result = std::from_chars(text.data(), text.data() + text.size(), value);
    // Out of range counts as unreadable and is not clamped: "300" as `uint8_t` gives the fallback.
    // So does "-1" for an unsigned type, which takes no minus, and "12abc", where reading stops
    // before the end.
    return result.ec == std::errc() && result.ptr == text.data() + text.size() ? value : fallback;
}

// `lowerCase` must already be in lower case, as only `text` is folded. Only A to Z are folded,
// whatever the locale: 'T' is 84 - 65 + 97 = 116, which is 't'.
bool EqualsIgnoringCase(std::string_view text, std::string_view lowerCase)
{
    if (text.size() != lowerCase.size())
        return false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const char character = text[i] >= 'A' && text[i] <= 'Z' ? static_cast<char>(text[i] - 'A' + 'a') : text[i];
        if (character != lowerCase[i])
            return false;
    }
    return true;
}

// A function pointer carries no default arguments, so the fallback is passed here: T{}, which
// makes an unreadable part 0 or false.
template <class T>
std::vector<T> ListOf(std::string_view text, char separator, T (*convert)(std::string_view, T))
{
    return CollectionExtensions::ToList<T>(
        text, [convert](const std::string& part) { return convert(part, T{}); }, separator);
}

} // namespace

int32_t CollectionExtensions::IntValue(std::string_view text, int32_t fallback)
{
    // The type of `fallback` selects the type that `Read` parses, and with it the range:
    // "3000000000" is too large here but fits `LongValue`.
    return Read(text, fallback);
}

bool CollectionExtensions::BoolValue(std::string_view text, bool fallback)
{
    // Only the two words count, so " TRUE " is true, while "1" and "0" give the fallback.
    text = Trimmed(text);
    if (EqualsIgnoringCase(text, "true"))
        return true;
    if (EqualsIgnoringCase(text, "false"))
        return false;
    return fallback;
}

float CollectionExtensions::FloatValue(std::string_view text, float fallback)
{
    // An exponent is allowed, so "1e3" reads as 1000. The decimal sign is a point in every locale,
    // and "4,2" gives the fallback.
    return Read(text, fallback);
}

double CollectionExtensions::DoubleValue(std::string_view text, double fallback)
{
    return Read(text, fallback);
}

int8_t CollectionExtensions::SbyteValue(std::string_view text, int8_t fallback)
{
    return Read(text, fallback);
}

int16_t CollectionExtensions::ShortValue(std::string_view text, int16_t fallback)
{
    return Read(text, fallback);
}

int64_t CollectionExtensions::LongValue(std::string_view text, int64_t fallback)
{
    return Read(text, fallback);
}

uint8_t CollectionExtensions::ByteValue(std::string_view text, uint8_t fallback)
{
    return Read(text, fallback);
}

uint16_t CollectionExtensions::UshortValue(std::string_view text, uint16_t fallback)
{
    return Read(text, fallback);
}

uint32_t CollectionExtensions::UintValue(std::string_view text, uint32_t fallback)
{
    return Read(text, fallback);
}

uint64_t CollectionExtensions::UlongValue(std::string_view text, uint64_t fallback)
{
    return Read(text, fallback);
}

std::vector<std::string> CollectionExtensions::ToStringList(std::string_view text, char separator)
{
    std::vector<std::string> parts;
    // Without this, an empty text would give a list with one empty part.
    if (IsNullOrEmpty(text))
        return parts;
    for (size_t start = 0;;)
    {
        const size_t end = text.find(separator, start);
        // For the last part `end` is npos, and the huge length is cut off at the end of the text.
        // "60;2" split at ';' gives "60" and "2".
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos)
            return parts;
        // May land exactly at the end of the text, where `find` and `substr` are still valid. So
        // "a;" gives "a" and an empty part: empty parts are kept and positions do not shift.
        start = end + 1;
    }
}

std::vector<bool> CollectionExtensions::ToBoolList(std::string_view text, char separator)
{
    return ListOf<bool>(text, separator, &BoolValue);
}

std::vector<float> CollectionExtensions::ToFloatList(std::string_view text, char separator)
{
    return ListOf<float>(text, separator, &FloatValue);
}

std::vector<double> CollectionExtensions::ToDoubleList(std::string_view text, char separator)
{
    return ListOf<double>(text, separator, &DoubleValue);
}

std::vector<int8_t> CollectionExtensions::ToSbyteList(std::string_view text, char separator)
{
    return ListOf<int8_t>(text, separator, &SbyteValue);
}

std::vector<int16_t> CollectionExtensions::ToShortList(std::string_view text, char separator)
{
    return ListOf<int16_t>(text, separator, &ShortValue);
}

std::vector<int32_t> CollectionExtensions::ToIntList(std::string_view text, char separator)
{
    return ListOf<int32_t>(text, separator, &IntValue);
}

std::vector<int64_t> CollectionExtensions::ToLongList(std::string_view text, char separator)
{
    return ListOf<int64_t>(text, separator, &LongValue);
}

std::vector<uint8_t> CollectionExtensions::ToByteList(std::string_view text, char separator)
{
    return ListOf<uint8_t>(text, separator, &ByteValue);
}

std::vector<uint16_t> CollectionExtensions::ToUshortList(std::string_view text, char separator)
{
    return ListOf<uint16_t>(text, separator, &UshortValue);
}

std::vector<uint32_t> CollectionExtensions::ToUintList(std::string_view text, char separator)
{
    return ListOf<uint32_t>(text, separator, &UintValue);
}

std::vector<uint64_t> CollectionExtensions::ToUlongList(std::string_view text, char separator)
{
    return ListOf<uint64_t>(text, separator, &UlongValue);
}

} // namespace Quillet::Util
