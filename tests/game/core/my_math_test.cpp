/*
 * Pins down the rounding, clamping and angle functions by sample values, including those where
 * they part from the standard library's.
 */
#include "game/core/my_math.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

using MyMath::Math;

TEST(MyMath, RoundsByTheFirstDecimal)
{
    // 0.8 x 100 is exactly 80 in float32; a percentage must not read 81.
    EXPECT_EQ(Math::CeilToInt(0.8f * 100), 80);
    EXPECT_EQ(Math::CeilToInt(80.0000076f), 81) << "one step of a float above 80 is above it";
    EXPECT_EQ(Math::CeilToInt(79.5f), 80);
    EXPECT_EQ(Math::CeilToInt(4.5f), 5);
    EXPECT_EQ(Math::CeilToInt(4.0f), 4);
    EXPECT_EQ(Math::CeilToInt(-1.5f), -1);

    EXPECT_EQ(Math::RoundToInt(2.5f), 3);
    EXPECT_EQ(Math::RoundToInt(2.49f), 2);
    EXPECT_EQ(Math::RoundToInt(0.04f), 0);
    // The nearest integer would be -2, so std::round cannot stand in for this function.
    EXPECT_EQ(Math::RoundToInt(-1.7f), -1);

    EXPECT_EQ(Math::FloorToInt(5.99f), 5);
    // A negative value is cut toward zero; std::floor would give -2.
    EXPECT_EQ(Math::FloorToInt(-1.5f), -1);
    EXPECT_EQ(Math::FloorToInt(5.99), 5);

    EXPECT_EQ(Math::Clamp(5, 0, 3), 3);
    EXPECT_EQ(Math::Clamp(-1, 0, 3), 0);
    EXPECT_EQ(Math::Clamp(2, 0, 3), 2);
}

TEST(MyMath, TurnsAnglesByItsTable)
{
    EXPECT_FLOAT_EQ(Math::Sin(90), 1);
    EXPECT_FLOAT_EQ(Math::Sin(-90), -1);
    EXPECT_FLOAT_EQ(Math::Sin(450), 1);
    // Halfway between 0.5 at 30 degrees and 0.515 at 31 lies 0.5075.
    EXPECT_NEAR(Math::Sin(30.5f), (0.5f + 0.515f) / 2, 1e-4f) << "between two whole degrees, on the straight line";
    EXPECT_NEAR(Math::Sin(359.5f), -0.0175f / 2, 1e-4f) << "the last degree runs toward 0";
    EXPECT_NEAR(Math::Cos(0), 1, 1e-6f);
    // The pairs cover all four quadrants and x = 0. Atan2 answers in radians, although Sin takes
    // degrees.
    for (const auto& [y, x] : {std::pair{1.0f, 1.0f}, {1.0f, -2.0f}, {-3.0f, -1.0f}, {-1.0f, 4.0f}, {2.0f, 0.0f}})
        EXPECT_NEAR(Math::Atan2(y, x), std::atan2(y, x), 0.01f) << y << ", " << x;
    EXPECT_EQ(Math::Clamp01(7), 1);
    EXPECT_EQ(Math::Clamp01(-2), 0);
    EXPECT_FLOAT_EQ(Math::Clamp01(1.5f), 1);
}
