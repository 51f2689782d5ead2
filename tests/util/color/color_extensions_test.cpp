/*
 * Pins down the colour arithmetic for float and byte colours with worked values. Most blending and
 * comparing calls leave alpha out unless a last `true` asks for it, but what alpha then becomes
 * differs: `Lerp`, `Min` and `Max` give an opaque result, while `Clamp` and `Clamp01` keep the
 * input's alpha. The last test covers wrapping text in a colour tag.
 */
#include "util/color/color_extensions.h"

#include <gmock/gmock.h>

#include <cmath>
#include <functional>

namespace Quillet::Util
{
namespace
{

using C = ColorExtensions;
using Color = Engine::Color;
using Color32 = Engine::ColorBytes;

// Alpha is compared too, so a wrong default for it fails the test.
MATCHER_P(IsColor, expected, "")
{
    return std::abs(arg.r - expected.r) < 1e-6f && std::abs(arg.g - expected.g) < 1e-6f &&
           std::abs(arg.b - expected.b) < 1e-6f && std::abs(arg.a - expected.a) < 1e-6f;
}

TEST(ColorTest, BlendsKeepToTheirRange)
{
    const Color a{0.2f, 0.4f, 0.6f, 0.5f};
    const Color b{0.6f, 0.2f, 1.0f, 0.0f};
    for (const float t : {-1.0f, 0.0f, 0.3f, 1.0f, 7.0f})
        EXPECT_THAT(C::Lerp(a, a, t, true), IsColor(a)) << t;
    EXPECT_THAT(C::Lerp(a, b, 2, true), IsColor(b));
    // With t = 2 each channel goes twice the distance: red 0.2 + 2 * 0.4 = 1.0, blue 0.6 + 2 * 0.4
    // = 1.4, alpha 0.5 - 2 * 0.5 = -0.5. Nothing is cut to 0..1.
    EXPECT_THAT(C::LerpUnclamped(a, b, 2, true), IsColor(Color{1.0f, 0.0f, 1.4f, -0.5f}));
    EXPECT_THAT(C::Lerp(a, b, 0.5f), IsColor(Color{0.4f, 0.3f, 0.8f, 1}));

    const Color32 dark{0, 0, 0, 10};
    const Color32 light{255, 101, 3, 20};
    // Halves are cut, not rounded: 127.5 gives 127, 50.5 gives 50 and 1.5 gives 1. Swapping the
    // ends, as the next line does, gives the same three.
    EXPECT_EQ(C::Lerp(dark, light, 0.5f), (Color32{127, 50, 1, 255}));
    EXPECT_EQ(C::Lerp(light, dark, 0.5f, true), (Color32{127, 50, 1, 15}));
    // t is clamped to 1 first, so this is `light` with opaque alpha.
    EXPECT_EQ(C::Lerp(dark, light, 9), (Color32{255, 101, 3, 255}));
}

TEST(ColorTest, MeasuresOfWhiteAndOfAMixedColour)
{
    const Color white;
    const Color32 whiteBytes{255, 255, 255, 255};
    EXPECT_FLOAT_EQ(C::GetAverage(white), 1);
    EXPECT_EQ(C::GetAverage(whiteBytes), 255);
    // The plus turns each lambda into a plain function pointer, which gives the list one element
    // type. White must come out as 255, so the weights may not lose a step to truncation.
    for (const auto measure : {+[](const Color32& c) { return C::GetLuminosity(c); },
                               +[](const Color32& c) { return C::GetLuminosity_BT709(c); },
                               +[](const Color32& c) { return C::GetLuminosity_RMY(c); },
                               +[](const Color32& c) { return C::GetLuminosity_Y(c); }})
        EXPECT_EQ(measure(whiteBytes), 255);

    // Lightness is the middle of the largest and smallest channel: (1 + 0) / 2 here, and (255 + 0)
    // / 2 = 127.5, cut to 127, for bytes.
    EXPECT_FLOAT_EQ(C::GetLightness(Color{1, 0.5f, 0, 1}), 0.5f);
    EXPECT_EQ(C::GetLightness(Color32{255, 128, 0, 0}), 127);
    EXPECT_FLOAT_EQ(C::GetLuminosity_Y(Color{1, 0, 0, 1}), 0.299f);
    EXPECT_EQ(C::GetLuminosity(Color32{100, 0, 0, 0}), 21);
}

TEST(ColorTest, ChannelsAlphaOnlyWhenAskedFor)
{
    const Color32 c{0, 128, 255, 100};
    // Each colour channel is taken from full, so 128 becomes 255 - 128 = 127, and alpha passes
    // through.
    EXPECT_EQ(C::Complementary(c), (Color32{255, 127, 0, 100}));
    EXPECT_THAT(C::Complementary(Color{0.25f, 1, 0, 0.3f}), IsColor(Color{0.75f, 0, 1, 0.3f}));

    EXPECT_EQ(C::MinChannel(c), 0);
    EXPECT_EQ(C::MaxChannel(Color32{10, 20, 30, 200}), 30);
    EXPECT_EQ(C::MaxChannel(Color32{10, 20, 30, 200}, true), 200);
    EXPECT_FLOAT_EQ(C::MinChannel(Color{0.5f, 0.6f, 0.7f, 0.1f}, true), 0.1f);

    const Color32 other{50, 50, 50, 50};
    EXPECT_EQ(C::Min(c, other), (Color32{0, 50, 50, 255}));
    // With alpha asked for, it is compared like the others: the larger of 100 and 50.
    EXPECT_EQ(C::Max(c, other, true), (Color32{50, 128, 255, 100}));
    EXPECT_THAT(C::Min(Color{0.1f, 0.9f, 0.5f, 0.2f}, Color{0.3f, 0.3f, 0.5f, 0.1f}),
                IsColor(Color{0.1f, 0.3f, 0.5f, 1}));
}

TEST(ColorTest, ClampLetsAMinimumAboveTheMaximumWinBelowItself)
{
    const Color low{0.8f, 0.8f, 0.8f, 0.8f};
    const Color high{0.2f, 0.2f, 0.2f, 0.2f};
    // The minimum is tested first and settles the matter: 0.1 is below 0.8 and becomes 0.8. 0.85
    // passes that test, is then above 0.2 and becomes 0.2.
    EXPECT_THAT(C::Clamp(Color{0.1f, 0.85f, 0.9f, 0.5f}, low, high), IsColor(Color{0.8f, 0.2f, 0.2f, 0.5f}));
    EXPECT_THAT(C::Clamp(Color{0.1f, 0.85f, 0.9f, 0.5f}, low, high, true), IsColor(Color{0.8f, 0.2f, 0.2f, 0.8f}));
    EXPECT_EQ(C::Clamp(Color32{0, 100, 255, 7}, Color32{10, 10, 10, 10}, Color32{200, 200, 200, 200}),
              (Color32{10, 100, 200, 7}));
    EXPECT_THAT(C::Clamp01(Color{-1, 0.5f, 2, 3}), IsColor(Color{0, 0.5f, 1, 3}));
    EXPECT_THAT(C::Clamp01(Color{-1, 0.5f, 2, 3}, true), IsColor(Color{0, 0.5f, 1, 1}));
}

TEST(ColorTest, TextsAreWrappedInOneColourTag)
{
    // A leading # is optional and is not doubled.
    EXPECT_EQ(C::WithColor("Tip", "ff0000"), "<color=#ff0000>Tip</color>");
    EXPECT_EQ(C::WithColor("Tip", "#ff0000"), "<color=#ff0000>Tip</color>");
    EXPECT_EQ(C::WithColor("", "abc"), "<color=#abc></color>");
    EXPECT_EQ(C::MediumVioletRed("x"), "<color=#c71585>x</color>");
    EXPECT_EQ(C::Moccasian("x"), "<color=#ffe4b5>x</color>");
    EXPECT_EQ(C::Aqua("x"), C::Cyan("x"));
    EXPECT_EQ(C::Fuchsia("x"), C::Magenta("x"));
    EXPECT_EQ(C::Gainsboro("x"), "<color=#dcdcdc>x</color>");
}

} // namespace
} // namespace Quillet::Util
