#include "framework/core/extension_method.h"

#include <array>
#include <stdexcept>

namespace Quillet::Core::ExtensionMethod
{
namespace
{

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr char32_t kReplacement = 0xFFFD;

/// The six bits that a Base64 character stands for; -1 for one that is not in the alphabet.
int SextetOf(char character)
{
    const size_t at = kAlphabet.find(character);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

/// Reads one character and moves past it; what is no UTF-8, overlong forms and surrogates included, is U+FFFD.
char32_t TakeCharacter(std::string_view& text)
{
    const auto lead = static_cast<unsigned char>(text.front());
    text.remove_prefix(1);
    if (lead < 0x80)
        return lead;
    const int length = lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
    if (length == 0 || lead > 0xF4)
        return kReplacement;
    char32_t character = lead & (0x7F >> length);
    for (int i = 1; i < length; ++i)
    {
        if (text.empty() || (static_cast<unsigned char>(text.front()) & 0xC0) != 0x80)
            return kReplacement;
        character = (character << 6) | (static_cast<unsigned char>(text.front()) & 0x3F);
        text.remove_prefix(1);
    }
    constexpr std::array<char32_t, 5> kLeast{0, 0, 0x80, 0x800, 0x10000};
    const bool isSurrogate = character >= 0xD800 && character <= 0xDFFF;
    return character < kLeast[length] || character > 0x10FFFF || isSurrogate ? kReplacement : character;
}

void AppendUtf8(std::string& out, char32_t character)
{
    if (character < 0x80)
    {
        out += static_cast<char>(character);
        return;
    }
    const int length = character < 0x800 ? 2 : character < 0x10000 ? 3 : 4;
    constexpr std::array<unsigned, 5> kLeadBits{0, 0, 0xC0, 0xE0, 0xF0};
    out += static_cast<char>(kLeadBits[length] | (character >> (6 * (length - 1))));
    for (int i = length - 2; i >= 0; --i)
        out += static_cast<char>(0x80 | ((character >> (6 * i)) & 0x3F));
}

void AppendUnit(std::string& out, char16_t unit)
{
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

} // namespace

std::string ToBase64(std::string_view bytes)
{
    std::string out;
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3)
    {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        for (size_t i = 0; i < 3; ++i)
            group = (group << 8) | (i < count ? static_cast<unsigned char>(bytes[at + i]) : 0);
        for (size_t i = 0; i < 4; ++i)
            out += i <= count ? kAlphabet[(group >> (18 - 6 * i)) & 0x3F] : '=';
    }
    return out;
}

std::string FromBase64(std::string_view base64)
{
    std::string sextets;
    size_t padding = 0;
    for (const char character : base64)
    {
        if (IsSpace(character))
            continue;
        if (character == '=' && padding < 2)
        {
            ++padding;
            continue;
        }
        const int sextet = SextetOf(character);
        if (sextet < 0 || padding > 0)
            throw std::invalid_argument("the text is not Base64");
        sextets += static_cast<char>(sextet);
    }
    if ((sextets.size() + padding) % 4 != 0 || sextets.size() % 4 == 1)
        throw std::invalid_argument("the text is not Base64: its length is not a multiple of 4");

    std::string bytes;
    bytes.reserve(sextets.size() * 3 / 4);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char sextet : sextets)
    {
        bits = (bits << 6) | static_cast<uint32_t>(sextet);
        bitCount += 6;
        if (bitCount >= 8)
        {
            bitCount -= 8;
            bytes += static_cast<char>((bits >> bitCount) & 0xFF);
        }
    }
    return bytes;
}

std::string Utf8ToUtf16Le(std::string_view text)
{
    std::string bytes;
    bytes.reserve(text.size() * 2);
    while (!text.empty())
    {
        const char32_t character = TakeCharacter(text);
        if (character < 0x10000)
        {
            AppendUnit(bytes, static_cast<char16_t>(character));
            continue;
        }
        const char32_t above = character - 0x10000;
        AppendUnit(bytes, static_cast<char16_t>(0xD800 | (above >> 10)));
        AppendUnit(bytes, static_cast<char16_t>(0xDC00 | (above & 0x3FF)));
    }
    return bytes;
}

std::string Utf16LeToUtf8(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        throw std::invalid_argument("the text is not UTF-16: it has an odd number of bytes");
    const auto unitAt = [&](size_t at) {
        return static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                     (static_cast<unsigned char>(bytes[at + 1]) << 8));
    };
    std::string text;
    text.reserve(bytes.size() / 2);
    for (size_t at = 0; at < bytes.size(); at += 2)
    {
        const char16_t unit = unitAt(at);
        if (unit < 0xD800 || unit > 0xDFFF)
        {
            AppendUtf8(text, unit);
            continue;
        }
        const bool hasLow =
            unit < 0xDC00 && at + 3 < bytes.size() && unitAt(at + 2) >= 0xDC00 && unitAt(at + 2) <= 0xDFFF;
        if (!hasLow)
        {
            AppendUtf8(text, kReplacement);
            continue;
        }
        AppendUtf8(text, 0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) | (unitAt(at + 2) - 0xDC00)));
        at += 2;
    }
    return text;
}

std::string EncodeToBase64(std::string_view text)
{
    return ToBase64(Utf8ToUtf16Le(text));
}

std::string DecodeFromBase64(std::string_view base64)
{
    return Utf16LeToUtf8(FromBase64(base64));
}

} // namespace Quillet::Core::ExtensionMethod
