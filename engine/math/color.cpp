/*
 * Converts colours between hex text, floats and bytes, and mixes or tints them. Text that does not
 * fit one of the accepted forms gives no colour at all, never a partly read one.
 */
#include "engine/math/color.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace Engine
{

std::optional<Color> Color::FromHex(std::string_view text)
{
    if (!text.starts_with('#'))
        return std::nullopt;
    text.remove_prefix(1);
    // Lengths in between fail the check below: five characters count as two digits a channel, and
    // match neither 6 nor 8.
    const size_t digits = text.size() <= 4 ? 1 : 2;
    if (text.size() != 3 * digits && text.size() != 4 * digits)
        return std::nullopt;

    std::array<float, 4> channels{1, 1, 1, 1};
    for (size_t i = 0; i * digits < text.size(); ++i)
    {
        const char* first = &text[i * digits];
        unsigned value = 0;
        // Parsing stops at the first character that is no hex digit, so "1g" ends one short and is
        // refused.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits)
            return std::nullopt;
        // Dividing by 15 makes the short form equal the doubled one: "8" is 8/15, the same as
        // 136/255 for "88".
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15.0f : 255.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Color Color::FromBytes(const ColorBytes& bytes)
{
    constexpr float kFull = 255;
    return {static_cast<float>(bytes[0]) / kFull, static_cast<float>(bytes[1]) / kFull,
            static_cast<float>(bytes[2]) / kFull, static_cast<float>(bytes[3]) / kFull};
}

ColorBytes Color::Bytes() const
{
    const auto byte = [](float channel) {
        // Clamped first, because a value such as 1.2 would give 306, which does not fit a byte.
        return static_cast<uint8_t>(std::lrint(std::clamp(channel, 0.0f, 1.0f) * 255));
    };
    return {byte(r), byte(g), byte(b), byte(a)};
}

Color Lerp(const Color& from, const Color& to, float t)
{
    return {std::lerp(from.r, to.r, t), std::lerp(from.g, to.g, t), std::lerp(from.b, to.b, t),
            std::lerp(from.a, to.a, t)};
}

ColorBytes Multiply(const ColorBytes& color, const ColorBytes& tint)
{
    return {MultiplyBytes(color[0], tint[0]), MultiplyBytes(color[1], tint[1]), MultiplyBytes(color[2], tint[2]),
            MultiplyBytes(color[3], tint[3])};
}

} // namespace Engine
