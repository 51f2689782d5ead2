/*
 * Implements colour arithmetic in pairs, one form for float channels and one for byte channels.
 * Byte forms that weigh, average or blend work in floats and come back through ToByte, while
 * complements, lightness and extremes stay in whole numbers. Float Lerp clamps its factor and
 * hands over to LerpUnclamped, and the luminosity methods differ only in the weights they pass to
 * Weighted. Nothing here holds state, so calls may come in any order.
 */
#include "util/color/color_extensions.h"

#include "util/math/math_util.h"

#include <algorithm>
#include <cstdint>

namespace Quillet::Util
{
namespace
{

using Color = Engine::Color;
using Color32 = Engine::ColorBytes;

constexpr float kOpaque = 1;
constexpr uint8_t kOpaqueByte = 255;

/// Cuts toward zero and keeps within a byte, so that a weight that rounds a hair high cannot wrap round.
uint8_t ToByte(float value)
{
    // Clamping comes first because converting a float outside the byte's range is undefined. The
    // fraction is dropped, not rounded: 254.9 gives 254.
    return static_cast<uint8_t>(std::clamp(value, 0.0f, 255.0f));
}

float Weighted(const Color& c, float red, float green, float blue)
{
    return (red * c.r) + (green * c.g) + (blue * c.b);
}

uint8_t Weighted(const Color32& c, float red, float green, float blue)
{
    // The sum is cut once at the end, so the three products do not each lose a fraction: (100,
    // 200, 50) with 0.21, 0.72 and 0.07 gives 21 + 144 + 3.5 = 168.5, stored as 168.
    return ToByte((red * static_cast<float>(c[0])) + (green * static_cast<float>(c[1])) +
                  (blue * static_cast<float>(c[2])));
}

uint8_t LerpChannel(uint8_t a, uint8_t b, float t)
{
    // b - a is computed as int, so a falling channel gives a negative step instead of wrapping:
    // from 200 to 100 at 0.25 is 200 - 25 = 175.
    return ToByte(static_cast<float>(a) + (static_cast<float>(b - a) * t));
}

} // namespace

Color ColorExtensions::Complementary(const Color& color)
{
    return {1 - color.r, 1 - color.g, 1 - color.b, color.a};
}

Color32 ColorExtensions::Complementary(const Color32& color)
{
    return {static_cast<uint8_t>(255 - color[0]), static_cast<uint8_t>(255 - color[1]),
            static_cast<uint8_t>(255 - color[2]), color[3]};
}

Color ColorExtensions::Lerp(const Color& c1, const Color& c2, float t, bool isRGBA)
{
    return LerpUnclamped(c1, c2, std::clamp(t, 0.0f, 1.0f), isRGBA);
}

Color32 ColorExtensions::Lerp(const Color32& c1, const Color32& c2, float t, bool isRGBA)
{
    t = std::clamp(t, 0.0f, 1.0f);
    return {LerpChannel(c1[0], c2[0], t), LerpChannel(c1[1], c2[1], t), LerpChannel(c1[2], c2[2], t),
            isRGBA ? LerpChannel(c1[3], c2[3], t) : kOpaqueByte};
}

Color ColorExtensions::LerpUnclamped(const Color& c1, const Color& c2, float t, bool isRGBA)
{
    const Color mixed = Engine::Lerp(c1, c2, t);
    // Alpha is replaced after the blend, so neither input's alpha shows in the result unless
    // isRGBA is set.
    return isRGBA ? mixed : mixed.WithAlpha(kOpaque);
}

float ColorExtensions::GetLightness(const Color& c)
{
    return (std::max({c.r, c.g, c.b}) + std::min({c.r, c.g, c.b})) / 2;
}

uint8_t ColorExtensions::GetLightness(const Color32& c)
{
    // The sum is an int and can reach 510 without wrapping; halving drops the fraction, so 255 and
    // 0 give 127.
    return static_cast<uint8_t>((std::max({c[0], c[1], c[2]}) + std::min({c[0], c[1], c[2]})) / 2);
}

float ColorExtensions::GetAverage(const Color& c)
{
    return (c.r + c.g + c.b) * Div3;
}

uint8_t ColorExtensions::GetAverage(const Color32& c)
{
    // Div3 lies slightly above a third, so a sum divisible by three does not fall short of its
    // whole quotient and lose one to the cut; a sum of 61 gives 20.33 and becomes 20.
    return ToByte(static_cast<float>(c[0] + c[1] + c[2]) * Div3);
}

float ColorExtensions::GetLuminosity(const Color& c)
{
    // The weights add up to 1, here and in the other luminosity methods, so a grey keeps its value
    // up to rounding.
    return Weighted(c, 0.21f, 0.72f, 0.07f);
}

uint8_t ColorExtensions::GetLuminosity(const Color32& c)
{
    return Weighted(c, 0.21f, 0.72f, 0.07f);
}

float ColorExtensions::GetLuminosity_BT709(const Color& c)
{
    return Weighted(c, 0.2125f, 0.7154f, 0.0721f);
}

uint8_t ColorExtensions::GetLuminosity_BT709(const Color32& c)
{
    return Weighted(c, 0.2125f, 0.7154f, 0.0721f);
}

float ColorExtensions::GetLuminosity_RMY(const Color& c)
{
    // Red carries half the weight: pure red gives 0.5, against 0.21 from GetLuminosity.
    return Weighted(c, 0.5f, 0.419f, 0.081f);
}

uint8_t ColorExtensions::GetLuminosity_RMY(const Color32& c)
{
    return Weighted(c, 0.5f, 0.419f, 0.081f);
}

float ColorExtensions::GetLuminosity_Y(const Color& c)
{
    return Weighted(c, 0.299f, 0.587f, 0.114f);
}

uint8_t ColorExtensions::GetLuminosity_Y(const Color32& c)
{
    return Weighted(c, 0.299f, 0.587f, 0.114f);
}

float ColorExtensions::MinChannel(const Color& c, bool isRGBA)
{
    const float rgb = std::min({c.r, c.g, c.b});
    return isRGBA ? std::min(rgb, c.a) : rgb;
}

uint8_t ColorExtensions::MinChannel(const Color32& c, bool isRGBA)
{
    const uint8_t rgb = std::min({c[0], c[1], c[2]});
    return isRGBA ? std::min(rgb, c[3]) : rgb;
}

float ColorExtensions::MaxChannel(const Color& c, bool isRGBA)
{
    const float rgb = std::max({c.r, c.g, c.b});
    return isRGBA ? std::max(rgb, c.a) : rgb;
}

uint8_t ColorExtensions::MaxChannel(const Color32& c, bool isRGBA)
{
    const uint8_t rgb = std::max({c[0], c[1], c[2]});
    return isRGBA ? std::max(rgb, c[3]) : rgb;
}

Color ColorExtensions::Min(const Color& a, const Color& b, bool isRGBA)
{
    // Each channel is chosen on its own, so the result may match neither input: pure red and pure
    // green give black.
    return {std::min(a.r, b.r), std::min(a.g, b.g), std::min(a.b, b.b), isRGBA ? std::min(a.a, b.a) : kOpaque};
}

Color32 ColorExtensions::Min(const Color32& a, const Color32& b, bool isRGBA)
{
    return {std::min(a[0], b[0]), std::min(a[1], b[1]), std::min(a[2], b[2]),
            isRGBA ? std::min(a[3], b[3]) : kOpaqueByte};
}

Color ColorExtensions::Max(const Color& a, const Color& b, bool isRGBA)
{
    return {std::max(a.r, b.r), std::max(a.g, b.g), std::max(a.b, b.b), isRGBA ? std::max(a.a, b.a) : kOpaque};
}

Color32 ColorExtensions::Max(const Color32& a, const Color32& b, bool isRGBA)
{
    return {std::max(a[0], b[0]), std::max(a[1], b[1]), std::max(a[2], b[2]),
            isRGBA ? std::max(a[3], b[3]) : kOpaqueByte};
}

Color ColorExtensions::Clamp(const Color& c, const Color& min, const Color& max, bool isRGBA)
{
    return {MathUtil::Clamp(c.r, min.r, max.r), MathUtil::Clamp(c.g, min.g, max.g), MathUtil::Clamp(c.b, min.b, max.b),
            isRGBA ? MathUtil::Clamp(c.a, min.a, max.a) : c.a};
}

Color32 ColorExtensions::Clamp(const Color32& c, const Color32& min, const Color32& max, bool isRGBA)
{
    return {MathUtil::Clamp(c[0], min[0], max[0]), MathUtil::Clamp(c[1], min[1], max[1]),
            MathUtil::Clamp(c[2], min[2], max[2]), isRGBA ? MathUtil::Clamp(c[3], min[3], max[3]) : c[3]};
}

Color ColorExtensions::Clamp01(const Color& c, bool isRGBA)
{
    return Clamp(c, {0, 0, 0, 0}, {1, 1, 1, 1}, isRGBA);
}

std::string ColorExtensions::WithColor(std::string_view s, std::string_view color)
{
    std::string tagged = "<color=";
    // Both "ff0000" and "#ff0000" end up with one "#"; a colour word would get one too, so only
    // digits suit.
    if (!color.starts_with('#'))
        tagged += '#';
    tagged.append(color).append(">").append(s).append("</color>");
    return tagged;
}

} // namespace Quillet::Util
