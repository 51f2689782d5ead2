/*
 * Checks colour bytes: the trip to a Color and back for all 256 values, and products that treat
 * 255 as one.
 */
#include "engine/math/color.h"

#include <gtest/gtest.h>

namespace Engine
{
namespace
{

TEST(ColorBytesTest, EveryByteComesBackFromItsShare)
{
    for (int value = 0; value < 256; ++value)
    {
        const auto byte = static_cast<uint8_t>(value);
        const ColorBytes bytes{byte, byte, byte, byte};
        EXPECT_EQ(Color::FromBytes(bytes).Bytes(), bytes) << value;
    }
}

TEST(ColorBytesTest, ATintMultipliesEachChannelAndRoundsToTheNearestByte)
{
    struct Case
    {
        uint8_t a;
        uint8_t b;
        uint8_t product;
    };
    // The product is a * b / 255, rounded: 1 * 127 / 255 is 0.498 and gives 0, while 1 * 128 / 255
    // is 0.502 and gives 1.
    const Case cases[] = {
        {255, 77, 77}, {0, 200, 0}, {128, 128, 64}, {1, 127, 0}, {1, 128, 1}, {255, 255, 255},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(MultiplyBytes(c.a, c.b), c.product) << int(c.a) << " x " << int(c.b);
        EXPECT_EQ(MultiplyBytes(c.b, c.a), c.product) << "either way round";
    }
    EXPECT_EQ(Multiply({255, 128, 0, 255}, {10, 128, 99, 51}), (ColorBytes{10, 64, 0, 51}));
}

} // namespace
} // namespace Engine
