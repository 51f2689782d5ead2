/*
 * Converts UTF-8 text to Base64 and back in two stages, with raw UTF-16 little-endian bytes
 * between them. Encoding widens the text first and then spells out the bytes; decoding runs the
 * inverse stages in the opposite order. The functions share no state, and malformed input to the
 * decoding half ends in a `std::invalid_argument`.
 */
#include "framework/core/extension_method.h"

#include "framework/ui/string_extensions.h"

#include <array>
#include <stdexcept>

namespace Quillet::Core::ExtensionMethod
{
namespace
{

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

/// The six bits that a Base64 character stands for; -1 for one that is not in the alphabet.
int SextetOf(char character)
{
    // The position in the alphabet is the value itself: 'A' gives 0, 'a' 26, '0' 52 and '/' 63.
    const size_t at = kAlphabet.find(character);
    return at == std::string_view::npos ? -1 : static_cast<int>(at);
}

bool IsSpace(char character)
{
    return character == ' ' || character == '\t' || character == '\r' || character == '\n';
}

void AppendUnit(std::string& out, char16_t unit)
{
    // The low byte goes first: U+AC00 becomes 00 AC.
    out += static_cast<char>(unit & 0xFF);
    out += static_cast<char>(unit >> 8);
}

} // namespace

std::string ToBase64(std::string_view bytes)
{
    std::string out;
    // Rounded up to whole groups: 4 bytes need 8 characters.
    out.reserve((bytes.size() + 2) / 3 * 4);
    for (size_t at = 0; at < bytes.size(); at += 3)
    {
        const size_t count = std::min<size_t>(3, bytes.size() - at);
        uint32_t group = 0;
        // Missing bytes count as zero, and one more character than there are bytes is real. The
        // single byte 0x41 makes the group 0x410000, whose first two sextets are both 16, so the
        // result is "QQ==".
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
        // A third '=' falls through to the alphabet lookup and is refused there; so is any
        // character after padding.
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
    // Padding is required: "QQ==" passes and "QQ" does not. Empty input passes and gives no bytes.
    if ((sextets.size() + padding) % 4 != 0 || sextets.size() % 4 == 1)
        throw std::invalid_argument("the text is not Base64: its length is not a multiple of 4");

    std::string bytes;
    bytes.reserve(sextets.size() * 3 / 4);
    uint32_t bits = 0;
    int bitCount = 0;
    for (const char sextet : sextets)
    {
        // Only the low `bitCount` bits are still unread; older ones drift out at the top. For
        // "QQ==" the two sextets make 0x410, the byte taken is 0x41, and the last four bits are
        // dropped.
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
    for (const char16_t unit : Util::StringExtensions::ToUtf16(text))
        AppendUnit(bytes, unit);
    return bytes;
}

std::string Utf16LeToUtf8(std::string_view bytes)
{
    if (bytes.size() % 2 != 0)
        throw std::invalid_argument("the text is not UTF-16: it has an odd number of bytes");
    std::u16string units;
    units.reserve(bytes.size() / 2);
    // The casts to unsigned keep a byte of 0x80 or more from being sign-extended over the other
    // half of the unit.
    for (size_t at = 0; at < bytes.size(); at += 2)
        units += static_cast<char16_t>(static_cast<unsigned char>(bytes[at]) |
                                       (static_cast<unsigned char>(bytes[at + 1]) << 8));
    return Util::StringExtensions::FromUtf16(units);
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
