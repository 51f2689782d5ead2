/*
 * Turns bytes into padded Base64 text and back. Encode splits three bytes into four 6-bit indexes
 * into the alphabet; Decode reverses this through a table built at compile time and returns
 * nullopt for malformed text. Empty input gives an empty result both ways.
 */
#include "game/core/base64.h"

#include <array>
#include <cstdint>

namespace
{

constexpr std::string_view kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
constexpr int kInvalid = -1;
constexpr size_t kGroup = 4;

constexpr std::array<int, 256> Values()
{
    std::array<int, 256> values{};
    values.fill(kInvalid);
    for (size_t i = 0; i < kAlphabet.size(); ++i)
        values[static_cast<unsigned char>(kAlphabet[i])] = static_cast<int>(i);
    return values;
}

constexpr std::array<int, 256> kValues = Values();

} // namespace

std::string Base64::Encode(std::string_view bytes)
{
    std::string text;
    // Rounds up to whole groups: 4 bytes give (4 + 2) / 3 * 4 = 8 characters.
    text.reserve((bytes.size() + 2) / 3 * kGroup);
    for (size_t i = 0; i < bytes.size(); i += 3)
    {
        const size_t left = bytes.size() - i;
        uint32_t triple = static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 16;
        if (left > 1)
            triple |= static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 8;
        if (left > 2)
            triple |= static_cast<unsigned char>(bytes[i + 2]);
        // A lone byte 65 gives the indexes 16 and 16, then two padding signs: QQ==.
        text += kAlphabet[(triple >> 18) & 63];
        text += kAlphabet[(triple >> 12) & 63];
        text += left > 1 ? kAlphabet[(triple >> 6) & 63] : '=';
        text += left > 2 ? kAlphabet[triple & 63] : '=';
    }
    return text;
}

std::optional<std::string> Base64::Decode(std::string_view text)
{
    if (text.size() % kGroup != 0)
        return std::nullopt;
    std::string bytes;
    bytes.reserve(text.size() / kGroup * 3);
    for (size_t i = 0; i < text.size(); i += kGroup)
    {
        const bool isLast = i + kGroup == text.size();
        int padding = 0;
        uint32_t quad = 0;
        for (size_t k = 0; k < kGroup; ++k)
        {
            const char c = text[i + k];
            // Padding counts only in the last two places of the last group; elsewhere the sign has
            // no value in the table and is refused.
            if (c == '=' && isLast && k >= 2)
            {
                ++padding;
                // The shift keeps the real bits in their places, so QQ== yields 65 in the top
                // byte.
                quad <<= 6;
                continue;
            }
            const int value = kValues[static_cast<unsigned char>(c)];
            // Nothing but padding may follow padding.
            if (value == kInvalid || padding > 0)
                return std::nullopt;
            quad = (quad << 6) | static_cast<uint32_t>(value);
        }
        bytes += static_cast<char>((quad >> 16) & 255);
        if (padding < 2)
            bytes += static_cast<char>((quad >> 8) & 255);
        if (padding < 1)
            bytes += static_cast<char>(quad & 255);
    }
    return bytes;
}
