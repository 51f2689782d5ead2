/*
 * Turns text between UTF-8, UTF-16, Base64, MD5 and escaped forms, fills composite formats, and
 * carries records to and from JSON or into readable lines. UTF-8 is decoded by NextCodePoint and
 * encoded by AppendUtf8, so broken input becomes U+FFFD instead of stopping the work. For records,
 * the header's templates hand a reader, writer or printer to the record's Fields, which leads to
 * the overrides here. IntegerOf, RealOf and TextOf let the reader accept a number where text was
 * expected, or the reverse.
 */
#include "framework/ui/string_extensions.h"

#include "engine/core/log.h"
#include "framework/core/extension_method.h"
#include "framework/ui/collection_extensions.h"

#include <fmt/core.h>

#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

namespace Quillet::Util
{

namespace
{

constexpr char32_t kReplacement = 0xFFFD;

/// The next character of UTF-8 text; a broken sequence counts as one replacement character per byte.
char32_t NextCodePoint(std::string_view text, size_t& at)
{
    // The lead byte is consumed before any check, so each call moves forward and the callers'
    // loops end. The rest is consumed only on success, so bytes after a broken lead are read again
    // on their own.
    const auto lead = static_cast<unsigned char>(text[at++]);
    if (lead < 0x80)
        return lead;
    int length = 0;
    char32_t point = 0;
    if ((lead & 0xE0) == 0xC0)
        length = 1, point = lead & 0x1F;
    else if ((lead & 0xF0) == 0xE0)
        length = 2, point = lead & 0x0F;
    else if ((lead & 0xF8) == 0xF0)
        length = 3, point = lead & 0x07;
    else
        return kReplacement;
    if (at + static_cast<size_t>(length) > text.size())
        return kReplacement;
    for (int i = 0; i < length; ++i)
    {
        const auto next = static_cast<unsigned char>(text[at + static_cast<size_t>(i)]);
        if ((next & 0xC0) != 0x80)
            return kReplacement;
        point = (point << 6) | (next & 0x3F);
    }
    // The least value that needs each length, indexed by the bytes after the lead. It rejects
    // overlong forms: C0 80 would decode to 0, which is below 0x80. Surrogates and values past
    // 0x10FFFF are no characters either.
    constexpr std::array<char32_t, 4> kLeast{0, 0x80, 0x800, 0x10000};
    if (point < kLeast[static_cast<size_t>(length)] || point > 0x10FFFF || (point >= 0xD800 && point <= 0xDFFF))
        return kReplacement;
    at += static_cast<size_t>(length);
    return point;
}

// Expects a code point that is no surrogate and at most 0x10FFFF, since nothing here checks it.
// U+20AC takes the three-byte branch and gives E2 82 AC.
void AppendUtf8(std::string& text, char32_t point)
{
    if (point < 0x80)
        text += static_cast<char>(point);
    else if (point < 0x800)
    {
        text += static_cast<char>(0xC0 | (point >> 6));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
    else if (point < 0x10000)
    {
        text += static_cast<char>(0xE0 | (point >> 12));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
    else
    {
        text += static_cast<char>(0xF0 | (point >> 18));
        text += static_cast<char>(0x80 | ((point >> 12) & 0x3F));
        text += static_cast<char>(0x80 | ((point >> 6) & 0x3F));
        text += static_cast<char>(0x80 | (point & 0x3F));
    }
}

char ToUpper(char character)
{
    return character >= 'a' && character <= 'z' ? static_cast<char>(character - 'a' + 'A') : character;
}

/// A JSON number as an integer of type T, cut toward zero; 0 when it is none or does not fit.
template <class T>
T IntegerOf(const Engine::Json& node)
{
    if (node.is_number_integer() || node.is_number_unsigned())
    {
        // Unsigned values are read as uint64_t, since one above the int64_t maximum would turn
        // negative if read as signed.
        if (node.is_number_unsigned())
        {
            const auto value = node.get<uint64_t>();
            return value <= static_cast<uint64_t>(std::numeric_limits<T>::max()) ? static_cast<T>(value) : T{};
        }
        const auto value = node.get<int64_t>();
        return value >= std::numeric_limits<T>::min() && value <= std::numeric_limits<T>::max() ? static_cast<T>(value)
                                                                                                : T{};
    }
    if (node.is_number_float())
    {
        // Cutting comes before the range check, so 2147483647.9 still fits an int32_t. NaN fails
        // both comparisons and gives 0.
        const double value = std::trunc(node.get<double>());
        return value >= static_cast<double>(std::numeric_limits<T>::min()) &&
                       value <= static_cast<double>(std::numeric_limits<T>::max())
                   ? static_cast<T>(value)
                   : T{};
    }
    if (node.is_string())
    {
        if constexpr (std::is_same_v<T, int32_t>)
            return CollectionExtensions::IntValue(node.get_ref<const std::string&>(), 0);
        else
            return CollectionExtensions::LongValue(node.get_ref<const std::string&>(), 0);
    }
    return T{};
}

double RealOf(const Engine::Json& node)
{
    if (node.is_number())
        return node.get<double>();
    if (node.is_string())
        return CollectionExtensions::DoubleValue(node.get_ref<const std::string&>(), 0);
    return 0;
}

std::string TextOf(const Engine::Json& node)
{
    if (node.is_string())
        return node.get<std::string>();
    if (node.is_null())
        return {};
    return node.dump();
}

/// The shortest text that reads back as the same number.
template <class Real>
std::string NumberText(Real value)
{
    // Real stays float for a float: 0.1f prints as 0.1, whereas widened to double first it would
    // print as 0.10000000149011612.
    return fmt::format("{}", value);
}

// ---- MD5, as RFC 1321 gives it.

struct Md5
{
    // The running state, carried from block to block. A digest needs a fresh Md5, its 64-byte
    // blocks in order, and padding that the caller has already added.
    std::array<uint32_t, 4> state{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476};

    void Block(const unsigned char* block)
    {
        static constexpr std::array<uint32_t, 64> kSines{
            0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
            0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
            0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
            0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
            0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
            0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
            0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
            0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};
        static constexpr std::array<uint32_t, 16> kShifts{7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

        // Words are put together byte by byte, lowest first, so the result does not depend on the
        // machine's byte order.
        std::array<uint32_t, 16> words{};
        for (size_t i = 0; i < 16; ++i)
            words[i] = static_cast<uint32_t>(block[i * 4]) | static_cast<uint32_t>(block[i * 4 + 1]) << 8 |
                       static_cast<uint32_t>(block[i * 4 + 2]) << 16 | static_cast<uint32_t>(block[i * 4 + 3]) << 24;

        auto [a, b, c, d] = state;
        for (size_t i = 0; i < 64; ++i)
        {
            uint32_t mixed = 0;
            size_t word = 0;
            // Four rounds of 16 steps, each with its own mixing function and order of reading the
            // words. Step 17 is in the second round and reads word (5 * 17 + 1) % 16 = 6.
            switch (i / 16)
            {
            case 0: mixed = (b & c) | (~b & d), word = i; break;
            case 1: mixed = (d & b) | (~d & c), word = (5 * i + 1) % 16; break;
            case 2: mixed = b ^ c ^ d, word = (3 * i + 5) % 16; break;
            default: mixed = c ^ (b | ~d), word = (7 * i) % 16; break;
            }
            const uint32_t sum = a + mixed + kSines[i] + words[word];
            const uint32_t shift = kShifts[(i / 16) * 4 + i % 4];
            // The sum above needs the old `a`, so it is taken before the variables move round.
            // Shifts run from 4 to 23, so 32 - shift stays a valid shift for the word.
            a = d;
            d = c;
            c = b;
            b += (sum << shift) | (sum >> (32 - shift));
        }
        state[0] += a;
        state[1] += b;
        state[2] += c;
        state[3] += d;
    }
};

} // namespace

std::u16string StringExtensions::ToUtf16(std::string_view text)
{
    std::u16string units;
    units.reserve(text.size());
    for (size_t at = 0; at < text.size();)
    {
        const char32_t point = NextCodePoint(text, at);
        if (point >= 0x10000)
        {
            // Characters past 0xFFFF become a surrogate pair of ten bits each: U+1F600 leaves
            // 0xF600, which splits into 0x3D and 0x200 and gives D83D DE00.
            units += static_cast<char16_t>(0xD800 + ((point - 0x10000) >> 10));
            units += static_cast<char16_t>(0xDC00 + ((point - 0x10000) & 0x3FF));
        }
        else
            units += static_cast<char16_t>(point);
    }
    return units;
}

std::string StringExtensions::FromUtf16(std::u16string_view units)
{
    std::string text;
    text.reserve(units.size());
    for (size_t i = 0; i < units.size(); ++i)
    {
        const char16_t unit = units[i];
        // A high surrogate counts as a pair only with a low one right after it. The two become one
        // four-byte character, and a surrogate left alone becomes U+FFFD.
        if (unit >= 0xD800 && unit <= 0xDBFF && i + 1 < units.size() && units[i + 1] >= 0xDC00 &&
            units[i + 1] <= 0xDFFF)
        {
            AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(unit) - 0xD800) << 10) + (units[i + 1] - 0xDC00));
            ++i;
        }
        else if (unit >= 0xD800 && unit <= 0xDFFF)
            AppendUtf8(text, kReplacement);
        else
            AppendUtf8(text, unit);
    }
    return text;
}

std::string StringExtensions::Md5Sum(std::string_view text)
{
    Md5 md5;
    std::string message(text);
    const uint64_t bits = static_cast<uint64_t>(text.size()) * 8;
    message += static_cast<char>(0x80);
    // Leaves 8 bytes for the length in the last block. A 3-byte text grows to 56 and fits one
    // block; a 56-byte text is already 57 with the 0x80 byte, so it grows to 120 and takes two.
    while (message.size() % 64 != 56)
        message += '\0';
    for (int i = 0; i < 8; ++i)
        message += static_cast<char>((bits >> (8 * i)) & 0xFF);
    for (size_t at = 0; at < message.size(); at += 64)
        md5.Block(reinterpret_cast<const unsigned char*>(message.data() + at));

    std::string digest;
    for (const uint32_t word : md5.state)
        for (int i = 0; i < 4; ++i)
            digest += fmt::format("{:02x}", (word >> (8 * i)) & 0xFF);
    return digest;
}

std::string StringExtensions::ConvertClassString(std::string_view text)
{
    std::string converted;
    bool raise = true;
    for (const char character : text)
    {
        if (character == '_')
        {
            // The underscore is dropped and the next character uses up the raise, even a digit:
            // x_2d gives X2d. Underscores in a row act as one.
            raise = true;
            continue;
        }
        converted += raise ? ToUpper(character) : character;
        raise = false;
    }
    return converted;
}

std::string StringExtensions::Short(std::string_view text, int length)
{
    size_t at = 0;
    // Steps over whole characters, so the cut does not fall inside one: with naïve and length 3 it
    // stops at byte 4. A length of 0 or less turns any text that is not empty into just the dots.
    for (int count = 0; at < text.size() && count < length; ++count)
        NextCodePoint(text, at);
    if (at >= text.size())
        return std::string(text);
    return std::string(text.substr(0, at)) + "...";
}

std::string StringExtensions::EncodeToBase64(std::string_view text)
{
    return Core::ExtensionMethod::EncodeToBase64(text);
}

std::string StringExtensions::DecodeFromBase64(std::string_view text)
{
    // Only this exception becomes an empty text; others reach the caller. An empty result
    // therefore does not tell broken input from an encoded empty text.
    try
    {
        return Core::ExtensionMethod::DecodeFromBase64(text);
    }
    catch (const std::invalid_argument&)
    {
        return {};
    }
}

std::string StringExtensions::Unicode(std::string_view text)
{
    return FromUtf16(ToUtf16(text));
}

std::string StringExtensions::UTF8(std::string_view text)
{
    std::string escaped;
    for (const char16_t unit : ToUtf16(text))
    {
        if (unit >= 32 && unit <= 126)
            escaped += static_cast<char>(unit);
        else
            escaped += fmt::format("\\u{:04x}", static_cast<unsigned>(unit));
    }
    return escaped;
}

std::string StringExtensions::Join(std::span<const std::string> items, std::string_view delimiter)
{
    std::string joined;
    for (size_t i = 0; i < items.size(); ++i)
    {
        if (i > 0)
            joined += delimiter;
        joined += items[i];
    }
    return joined;
}

namespace
{

std::string FormatInteger(int64_t value, char kind, int precision)
{
    if (kind == 'D')
    {
        // Negating as unsigned keeps the lowest int64_t, which has no positive counterpart, from
        // overflowing. The sign is added after the zeros and not counted, so -5 with D3 gives
        // -005.
        std::string digits = std::to_string(value < 0 ? -static_cast<uint64_t>(value) : static_cast<uint64_t>(value));
        if (static_cast<int>(digits.size()) < precision)
            digits.insert(0, static_cast<size_t>(precision) - digits.size(), '0');
        return value < 0 ? "-" + digits : digits;
    }
    return std::to_string(value);
}

std::string WithThousands(std::string number)
{
    const size_t point = number.find('.');
    const size_t digitsEnd = point == std::string::npos ? number.size() : point;
    const size_t digitsStart = number.starts_with('-') ? 1 : 0;
    // Goes from right to left, so an insertion does not shift the places still to come: 1234567.89
    // gets commas at 4 and then at 1. Counting from digitsStart keeps -123 from becoming -,123.
    for (size_t at = digitsEnd; at > digitsStart + 3; at -= 3)
        number.insert(at - 3, 1, ',');
    return number;
}

std::string FormatArgument(const FormatArg& arg, std::string_view pattern)
{
    const char kind = pattern.empty() ? '\0' : ToUpper(pattern.front());
    const int precision = pattern.size() > 1 ? CollectionExtensions::IntValue(pattern.substr(1), -1) : -1;
    if (const auto* text = std::get_if<std::string>(&arg))
        return *text;
    // F and N format integers as doubles, so those go on to the code below; with other kinds the
    // integer stays exact.
    if (const auto* integer = std::get_if<int64_t>(&arg); integer && kind != 'F' && kind != 'N')
        return FormatInteger(*integer, kind, precision);

    const double value =
        std::holds_alternative<double>(arg) ? std::get<double>(arg) : static_cast<double>(std::get<int64_t>(arg));
    if (kind == 'F' || kind == 'N')
    {
        const std::string fixed = fmt::format("{:.{}f}", value, precision < 0 ? 2 : precision);
        return kind == 'N' ? WithThousands(fixed) : fixed;
    }
    return NumberText(value);
}

/// Writes the placeholder between the braces, such as "0,5:F2", onto `formatted`; what is wrong with it otherwise.
std::optional<std::string_view> AppendPlaceholder(std::string_view item, std::span<const FormatArg> args,
                                                  std::string& formatted)
{
    const size_t patternAt = item.find(':');
    // The colon is looked for first, so a comma inside the pattern is not taken for the width.
    // Without a colon, substr with npos takes the whole item.
    const std::string_view head = item.substr(0, patternAt);
    const std::string_view pattern =
        patternAt == std::string_view::npos ? std::string_view() : item.substr(patternAt + 1);
    const size_t comma = head.find(',');
    const int index = CollectionExtensions::IntValue(head.substr(0, comma), -1);
    if (index < 0 || static_cast<size_t>(index) >= args.size())
        return "a placeholder without its argument";
    int width = 0;
    if (comma != std::string_view::npos)
    {
        // Negative widths are valid, so the fallback is the lowest int rather than -1. Refusing
        // that value also keeps std::abs below from overflowing.
        width = CollectionExtensions::IntValue(head.substr(comma + 1), std::numeric_limits<int>::min());
        if (width == std::numeric_limits<int>::min())
            return "a placeholder with a bad width";
    }

    const std::string value = FormatArgument(args[static_cast<size_t>(index)], pattern);
    // A value wider than the field is written whole, with no padding. Width -5 with ab writes ab
    // and then three spaces.
    const auto padding = static_cast<size_t>(std::max(0, std::abs(width) - static_cast<int>(value.size())));
    if (width > 0)
        formatted.append(padding, ' ');
    formatted += value;
    if (width < 0)
        formatted.append(padding, ' ');
    return std::nullopt;
}

} // namespace

std::string StringExtensions::Format(std::string_view format, std::span<const FormatArg> args)
{
    // Whatever was already filled in is thrown away, so the caller gets either the whole result or
    // the untouched format.
    const auto broken = [&](std::string_view why) {
        Engine::Log::Error("[StringExtensions.Format] {}: \"{}\"", why, format);
        return std::string(format);
    };

    std::string formatted;
    for (size_t at = 0; at < format.size(); ++at)
    {
        const char character = format[at];
        const bool isDoubled = at + 1 < format.size() && format[at + 1] == character;
        // Doubled braces are tested first, or {{0}} would be read as a placeholder; it gives {0}.
        if ((character == '{' || character == '}') && isDoubled)
        {
            formatted += character;
            ++at;
        }
        else if (character == '}')
            return broken("a lone closing brace");
        else if (character != '{')
            formatted += character;
        else
        {
            // The placeholder ends at the first closing brace, so {0}}} with 7 gives 7}: the last
            // two braces are read as a doubled one.
            const size_t close = format.find('}', at);
            if (close == std::string_view::npos)
                return broken("a placeholder without its closing brace");
            if (const auto fault = AppendPlaceholder(format.substr(at + 1, close - at - 1), args, formatted))
                return broken(*fault);
            at = close;
        }
    }
    return formatted;
}

void StringExtensions::LogNotObject()
{
    Engine::Log::Error("Not JsonClass!!!");
}

// ---- Reading a record.

const Engine::Json* StringExtensions::JsonReader::Member(std::string_view name) const
{
    // The pointer leads into `_node`, so it must not outlive that node. A member that is present
    // but null still gives a pointer, not nullptr.
    const auto found = _node.find(std::string(name));
    return found == _node.end() ? nullptr : &*found;
}

void StringExtensions::JsonReader::Bool(std::string_view name, bool& value)
{
    const Engine::Json* member = Member(name);
    // The field is overwritten even when the member is absent, so defaults set in the record do
    // not survive decoding. Null, arrays and objects read as false.
    if (member == nullptr)
        value = false;
    else if (member->is_boolean())
        value = member->get<bool>();
    else if (member->is_string())
        value = CollectionExtensions::BoolValue(member->get_ref<const std::string&>(), false);
    else
        value = member->is_number() && member->get<double>() != 0;
}

void StringExtensions::JsonReader::Int(std::string_view name, int32_t& value)
{
    const Engine::Json* member = Member(name);
    value = member ? IntegerOf<int32_t>(*member) : 0;
}

void StringExtensions::JsonReader::Long(std::string_view name, int64_t& value)
{
    const Engine::Json* member = Member(name);
    value = member ? IntegerOf<int64_t>(*member) : 0;
}

void StringExtensions::JsonReader::Float(std::string_view name, float& value)
{
    const Engine::Json* member = Member(name);
    value = member ? static_cast<float>(RealOf(*member)) : 0;
}

void StringExtensions::JsonReader::Double(std::string_view name, double& value)
{
    const Engine::Json* member = Member(name);
    value = member ? RealOf(*member) : 0;
}

void StringExtensions::JsonReader::Text(std::string_view name, std::string& value)
{
    const Engine::Json* member = Member(name);
    value = member ? TextOf(*member) : std::string();
}

void StringExtensions::JsonReader::Enum(std::string_view name, EnumField& value)
{
    const Engine::Json* member = Member(name);
    if (member == nullptr)
    {
        value.value = 0;
        return;
    }
    // Names are tried before numbers, and case counts. Empty text is skipped, since it would match
    // an entry that has no name.
    const std::string text = TextOf(*member);
    for (size_t i = 0; i < value.names.size() && !text.empty(); ++i)
        if (value.names[i] == text)
        {
            value.value = static_cast<int>(i);
            return;
        }
    // The number is kept even when no name belongs to it; FieldPrinter then prints it as a number.
    value.value = IntegerOf<int32_t>(*member);
}

// ---- Writing one.

void StringExtensions::JsonWriter::Bool(std::string_view name, bool& value)
{
    json[std::string(name)] = value;
}

void StringExtensions::JsonWriter::Int(std::string_view name, int32_t& value)
{
    json[std::string(name)] = value;
}

void StringExtensions::JsonWriter::Float(std::string_view name, float& value)
{
    json[std::string(name)] = value;
}

void StringExtensions::JsonWriter::Double(std::string_view name, double& value)
{
    json[std::string(name)] = value;
}

void StringExtensions::JsonWriter::Text(std::string_view name, std::string& value)
{
    // Leaving an empty text out loses nothing for JsonReader, which reads an absent member as
    // empty.
    if (!CollectionExtensions::IsNullOrEmpty(value))
        json[std::string(name)] = value;
}

// ---- Describing one.

StringExtensions::FieldPrinter::FieldPrinter(std::string_view header) : text(fmt::format("{0}\n", header)) {}

void StringExtensions::FieldPrinter::Bool(std::string_view name, bool& value)
{
    text += fmt::format("{0}:{1}\n", name, value ? "True" : "False");
}

void StringExtensions::FieldPrinter::Int(std::string_view name, int32_t& value)
{
    text += fmt::format("{0}:{1}\n", name, value);
}

void StringExtensions::FieldPrinter::Long(std::string_view name, int64_t& value)
{
    text += fmt::format("{0}:{1}\n", name, value);
}

void StringExtensions::FieldPrinter::Float(std::string_view name, float& value)
{
    text += fmt::format("{0}:{1}\n", name, NumberText(value));
}

void StringExtensions::FieldPrinter::Double(std::string_view name, double& value)
{
    text += fmt::format("{0}:{1}\n", name, NumberText(value));
}

void StringExtensions::FieldPrinter::Text(std::string_view name, std::string& value)
{
    text += fmt::format("{0}:{1}\n", name, value);
}

void StringExtensions::FieldPrinter::Enum(std::string_view name, EnumField& value)
{
    // The range is checked before the lookup, and an empty name counts as none. With the names A
    // and B, 1 prints B and 7 prints 7.
    const bool named = value.value >= 0 && static_cast<size_t>(value.value) < value.names.size() &&
                       !value.names[static_cast<size_t>(value.value)].empty();
    text += named ? fmt::format("{0}:{1}\n", name, value.names[static_cast<size_t>(value.value)])
                  : fmt::format("{0}:{1}\n", name, value.value);
}

} // namespace Quillet::Util
