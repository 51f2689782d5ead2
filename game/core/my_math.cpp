#include "game/core/my_math.h"

#include <cmath>

namespace MyMath
{
namespace
{

/// The digits that decide: the value in tenths, its whole part and the tenths left over (with the sign of the value).
struct Tenths
{
    float quotient;
    float remainder;
};

Tenths Split(float value)
{
    const float tenths = value * 10;
    // fmod is exact, and takes the sign of the dividend as a truncating division does.
    return {tenths / 10, std::fmod(tenths, 10.0f)};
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

} // namespace MyMath
