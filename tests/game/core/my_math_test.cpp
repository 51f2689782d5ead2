#include "game/core/my_math.h"

#include <gtest/gtest.h>

using MyMath::Math;

TEST(MyMath, RoundsByTheFirstDecimal)
{
    // 0.8 x 100 is exactly 80 in float32; a percentage must not read 81.
    EXPECT_EQ(Math::CeilToInt(0.8f * 100), 80);
    EXPECT_EQ(Math::CeilToInt(79.5f), 80);
    EXPECT_EQ(Math::CeilToInt(4.5f), 5);
    EXPECT_EQ(Math::CeilToInt(4.0f), 4);
    EXPECT_EQ(Math::CeilToInt(-1.5f), -1);

    EXPECT_EQ(Math::RoundToInt(2.5f), 3);
    EXPECT_EQ(Math::RoundToInt(2.49f), 2);
    EXPECT_EQ(Math::RoundToInt(0.04f), 0);
    EXPECT_EQ(Math::RoundToInt(-1.7f), -1);

    EXPECT_EQ(Math::FloorToInt(5.99f), 5);
    EXPECT_EQ(Math::FloorToInt(-1.5f), -1);
    EXPECT_EQ(Math::FloorToInt(5.99), 5);

    EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Math::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Math::Clamp(2, 0, 3), 2);
}
