#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine
{

/// Red, green, blue and alpha as bytes, in the order in which textures and vertices hold them.
using ColorBytes = std::array<uint8_t, 4>;

/// An sRGB colour, each channel from 0 to 1, alpha not multiplied in. White unless told otherwise.
struct Color
{
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    /// Reads "#RGB", "#RGBA", "#RRGGBB" or "#RRGGBBAA".
    static std::optional<Color> FromHex(std::string_view text);
    /// Each byte as a share of 255.
    static Color FromBytes(const ColorBytes& bytes);

    /// Each channel kept within 0 to 1 and rounded to the nearest share of 255.
    ColorBytes Bytes() const;
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    Color operator*(const Color& tint) const { return {r * tint.r, g * tint.g, b * tint.b, a * tint.a}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& from, const Color& to, float t);

/// The product of two channels in bytes, 255 standing for 1, rounded to the nearest byte.
constexpr uint8_t MultiplyBytes(uint8_t a, uint8_t b)
{
    return static_cast<uint8_t>(((a * b) + 127) / 255);
}

/// A colour in bytes tinted by another, channel by channel.
ColorBytes Multiply(const ColorBytes& color, const ColorBytes& tint);

} // namespace Engine
