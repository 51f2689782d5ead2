/*
 * Rounds, clamps and approximates trigonometry without any state but a sine table built on first
 * use. The rounding to int truncates the value and then adds one when the remainder of its tenths
 * calls for it, which is why negative values move toward zero. Sine interpolates in that table,
 * while the arctangent is a rational formula corrected for the quadrant.
 */
#include "game/core/my_math.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace MyMath
{
namespace
{

/// The digits that decide: the value in tenths, its whole part and the tenths left over (with the sign of the value).
struct Tenths
{
    // Still holds its fraction, 2.5 for a value of 2.5; CeilToInt and RoundToInt drop it by
    // casting to int.
    float quotient;
    float remainder;
};

Tenths Split(float value)
{
    const float tenths = value * 10;
    // fmod is exact, and takes the sign of the dividend as a truncating division does.
    return {tenths / 10, std::fmod(tenths, 10.0f)};
}

constexpr int kDegrees = 360;
/// Decimals kept in the sine table.
constexpr float kSineScale = 10000;
constexpr float kAtanFactor = 0.28f;
constexpr float kHalfPi = 1.57f;

const std::array<float, kDegrees>& SineTable()
{
    static const std::array<float, kDegrees> table = [] {
        std::array<float, kDegrees> values{};
        for (int degree = 0; degree < kDegrees; ++degree)
            values[static_cast<size_t>(degree)] =
                std::round(static_cast<float>(std::sin(degree * 3.14159265358979 / 180)) * kSineScale) / kSineScale;
        return values;
    }();
    return table;
}

} // namespace

float Math::Clamp(float num, float min, float max)
{
    if (num < min)
        return min;
    if (num > max)
        return max;
    return num;
}

int Math::CeilToInt(float value)
{
    const Tenths split = Split(value);
    return static_cast<int>(split.quotient) + (split.remainder > 0 ? 1 : 0);
}

// For 2.5 the tenths are 25, so the remainder 5 lifts 2 to 3; for -2.7 the remainder is -7 and the
// result stays -2.
int Math::RoundToInt(float value)
{
    const Tenths split = Split(value);
    return static_cast<int>(split.quotient) + (split.remainder >= 5 ? 1 : 0);
}

int Math::FloorToInt(float value)
{
    return static_cast<int>(value * 10 / 10);
}

int Math::FloorToInt(double value)
{
    return static_cast<int>(value * 10 / 10);
}

int Math::Clamp(int num, int min, int max)
{
    if (num < min)
        return min;
    if (num > max)
        return max;
    return num;
}

float Math::Clamp01(float value)
{
    return value < 0 ? 0 : std::min(value, 1.0f);
}

int Math::Clamp01(int value)
{
    return value <= 0 ? 0 : 1;
}

float Math::Ceil(float value)
{
    const Tenths split = Split(value);
    return value * 10 / 10 + (split.remainder > 0 ? 1.0f : 0.0f);
}

float Math::Round(float value)
{
    const Tenths split = Split(value);
    return value * 10 / 10 + (split.remainder >= 5 ? 1.0f : 0.0f);
}

float Math::Floor(float value)
{
    return value * 10 / 10;
}

float Math::Sin(float degrees)
{
    // Brings the angle into one turn, so -90 reads the entry for 270.
    float angle = std::fmod(degrees, static_cast<float>(kDegrees));
    if (angle < 0)
        angle += kDegrees;
    const auto& table = SineTable();
    const size_t whole = static_cast<size_t>(angle) % table.size();
    const float part = angle - static_cast<float>(whole);
    const size_t next = whole + 1;
    // In the last degree the curve runs back toward sin 360, which is 0.
    const float to = next >= table.size() ? 0 : table[next];
    // Sin(30.5) lies halfway between 0.5 and 0.515, which gives 0.5075.
    const float from = table[whole];
    return from + (to - from) * part;
}

float Math::Atan2(float y, float x)
{
    // Handled apart because the division below needs a nonzero x.
    if (x == 0)
    {
        if (y > 0)
            return kHalfPi;
        return y == 0 ? 0 : -PI / 2;
    }
    const float z = y / x;
    if (std::abs(z) < 1)
    {
        float angle = z / (1 + kAtanFactor * z * z);
        if (x < 0)
            angle += y >= 0 ? PI : -PI;
        return angle;
    }
    // Steep slopes use the complement, which keeps the error small as z grows. For y = 1 and x =
    // -1, z is -1 and the result is 1.571 + 0.781 = 2.352.
    const float angle = PI / 2 - z / (z * z + kAtanFactor);
    return y < 0 ? angle - PI : angle;
}

} // namespace MyMath
