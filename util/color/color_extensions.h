#pragma once

#include "engine/math/color.h"
#include "util/color/named_colors.h"

#include <string>
#include <string_view>

namespace Quillet::Util
{

/// Colour operations on float colours (channels nominally 0 to 1) and byte colours (0 to 255). Where `isRGBA` is
/// false, alpha takes no part and the result's alpha is opaque, or kept where an operation says so. Byte forms compute
/// in floats from the byte values and cut the result toward zero.
class ColorExtensions
{
public:
    using Color = Engine::Color;
    using Color32 = Engine::ColorBytes;

    /// The nearest float to a third, for averages.
    static constexpr float Div3 = 1.0f / 3; // NOLINT(readability-identifier-naming): the library's own name

    static Color Complementary(const Color& color);
    static Color32 Complementary(const Color32& color);

    /// `t` is clamped to [0, 1].
    static Color Lerp(const Color& c1, const Color& c2, float t, bool isRGBA = false);
    static Color32 Lerp(const Color32& c1, const Color32& c2, float t, bool isRGBA = false);
    static Color LerpUnclamped(const Color& c1, const Color& c2, float t, bool isRGBA = false);

    /// Halfway between the largest and the smallest of red, green and blue.
    static float GetLightness(const Color& c);
    static uint8_t GetLightness(const Color32& c);
    static float GetAverage(const Color& c);
    static uint8_t GetAverage(const Color32& c);
    static float GetLuminosity(const Color& c);
    static uint8_t GetLuminosity(const Color32& c);
    static float GetLuminosity_BT709(const Color& c);
    static uint8_t GetLuminosity_BT709(const Color32& c);
    static float GetLuminosity_RMY(const Color& c);
    static uint8_t GetLuminosity_RMY(const Color32& c);
    static float GetLuminosity_Y(const Color& c);
    static uint8_t GetLuminosity_Y(const Color32& c);

    static float MinChannel(const Color& c, bool isRGBA = false);
    static uint8_t MinChannel(const Color32& c, bool isRGBA = false);
    static float MaxChannel(const Color& c, bool isRGBA = false);
    static uint8_t MaxChannel(const Color32& c, bool isRGBA = false);

    static Color Min(const Color& a, const Color& b, bool isRGBA = false);
    static Color32 Min(const Color32& a, const Color32& b, bool isRGBA = false);
    static Color Max(const Color& a, const Color& b, bool isRGBA = false);
    static Color32 Max(const Color32& a, const Color32& b, bool isRGBA = false);

    /// Per channel: below `min` gives `min`, else above `max` gives `max`. Without `isRGBA` alpha is kept.
    static Color Clamp(const Color& c, const Color& min, const Color& max, bool isRGBA = false);
    static Color32 Clamp(const Color32& c, const Color32& min, const Color32& max, bool isRGBA = false);
    static Color Clamp01(const Color& c, bool isRGBA = false);

    /// Wraps `s` in the labels' colour tag; `color` is hexadecimal digits, with or without a leading "#".
    static std::string WithColor(std::string_view s, std::string_view color);

#define QUILLET_COLOR_WRAPPER(name, value)                                                                             \
    static std::string name(std::string_view s)                                                                        \
    {                                                                                                                  \
        return WithColor(s, value);                                                                                    \
    }
    QUILLET_NAMED_COLORS(QUILLET_COLOR_WRAPPER)
#undef QUILLET_COLOR_WRAPPER
};

} // namespace Quillet::Util
