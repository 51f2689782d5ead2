#include "util/math/math_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Quillet::Util
{
namespace
{

/// a + (b - a) * t with the difference taken wide enough to hold it, the sum in the float type of t, cut toward
/// zero, and kept between the two ends so that a rounding at the edge of the width cannot leave it.
template <class Int, class Wide, class Real>
Int LerpInteger(Int a, Int b, Real t)
{
    t = std::clamp(t, Real(0), Real(1));
    const Wide difference = static_cast<Wide>(b) - static_cast<Wide>(a);
    const auto sum = static_cast<long double>(static_cast<Real>(a) + (static_cast<Real>(difference) * t));
    const long double low = static_cast<long double>(std::min(a, b));
    const long double high = static_cast<long double>(std::max(a, b));
    return static_cast<Int>(std::clamp(std::trunc(sum), low, high));
}

template <class Int>
Int DivRemSigned(Int a, Int b, Int& result)
{
    if (b == 0)
    {
        result = a;
        return 0;
    }
    if (a == std::numeric_limits<Int>::min() && b == -1)
    {
        result = 0;
        return a;
    }
    const Int quotient = a / b;
    result = a - (quotient * b);
    return quotient;
}

template <class Int>
Int DivRemUnsigned(Int a, Int b, Int& result)
{
    if (b == 0)
    {
        result = a;
        return 0;
    }
    result = a % b;
    return a / b;
}

template <class Int>
Int RepeatInteger(Int point, Int length, bool isMirror)
{
    const double wrapped = isMirror ? MathUtil::PingPong(static_cast<double>(point), static_cast<double>(length))
                                    : MathUtil::Repeat(static_cast<double>(point), static_cast<double>(length));
    // The wrapped value lies between 0 and the length, so it fits; the clamp only guards the rounding of 64 bits.
    const double low = std::min(0.0, static_cast<double>(length));
    const double high = std::max(0.0, static_cast<double>(length));
    const double kept = std::clamp(std::trunc(wrapped), low, high);
    if (kept >= static_cast<double>(std::numeric_limits<Int>::max()))
        return std::numeric_limits<Int>::max();
    return static_cast<Int>(kept);
}

} // namespace

int32_t MathUtil::Clamp(int32_t value, int32_t min, int32_t max)
{
    return Clamp<int32_t>(value, min, max);
}

int64_t MathUtil::Clamp(int64_t value, int64_t min, int64_t max)
{
    return Clamp<int64_t>(value, min, max);
}

double MathUtil::Clamp(double value, double min, double max)
{
    return Clamp<double>(value, min, max);
}

double MathUtil::Clamp01(double value)
{
    return Clamp<double>(value, 0.0, 1.0);
}

int32_t MathUtil::Lerp(int32_t a, int32_t b, float t)
{
    return LerpInteger<int32_t, int64_t>(a, b, t);
}

int32_t MathUtil::Lerp(int32_t a, int32_t b, double t)
{
    return LerpInteger<int32_t, int64_t>(a, b, t);
}

int64_t MathUtil::Lerp(int64_t a, int64_t b, float t)
{
    return LerpInteger<int64_t, long double>(a, b, t);
}

int64_t MathUtil::Lerp(int64_t a, int64_t b, double t)
{
    return LerpInteger<int64_t, long double>(a, b, t);
}

double MathUtil::Lerp(double a, double b, double t)
{
    return a + ((b - a) * Clamp01(t));
}

double MathUtil::Repeat(double t, double length)
{
    const double wrapped = t - (std::floor(t / length) * length);
    if (!std::isfinite(wrapped))
        return 0;
    return Clamp(wrapped, 0.0, length);
}

double MathUtil::PingPong(double t, double length)
{
    return length - std::abs(Repeat(t, length * 2) - length);
}

int32_t MathUtil::Repeat(int32_t point, int32_t length, bool isMirror)
{
    return RepeatInteger(point, length, isMirror);
}

int64_t MathUtil::Repeat(int64_t point, int64_t length, bool isMirror)
{
    return RepeatInteger(point, length, isMirror);
}

int32_t MathUtil::DivRem(int32_t a, int32_t b, int32_t& result)
{
    return DivRemSigned(a, b, result);
}

int64_t MathUtil::DivRem(int64_t a, int64_t b, int64_t& result)
{
    return DivRemSigned(a, b, result);
}

uint32_t MathUtil::DivRem(uint32_t a, uint32_t b, uint32_t& result)
{
    return DivRemUnsigned(a, b, result);
}

uint64_t MathUtil::DivRem(uint64_t a, uint64_t b, uint64_t& result)
{
    return DivRemUnsigned(a, b, result);
}

float MathUtil::DivRem(float a, float b, float& result)
{
    const float quotient = std::floor(a / b);
    result = a - (quotient * b);
    return quotient;
}

double MathUtil::DivRem(double a, double b, double& result)
{
    const double quotient = std::floor(a / b);
    result = a - (quotient * b);
    return quotient;
}

float MathUtil::SqrDistance(Engine::Vec3 a, Engine::Vec3 b)
{
    const Engine::Vec3 d = b - a;
    return (d.x * d.x) + (d.y * d.y) + (d.z * d.z);
}

Engine::Vec3 MathUtil::Calc_Bezier(Engine::Vec3 start, Engine::Vec3 middle, Engine::Vec3 end, float factor)
{
    const float rest = 1 - factor;
    return (rest * rest * start) + (2 * rest * factor * middle) + (factor * factor * end);
}

float MathUtil::Calc_Percent_Between_A_and_B(float a, float b, float factor)
{
    constexpr float kRelative = 0.000001f;
    const float tolerance =
        std::max(kRelative * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::denorm_min());
    if (std::abs(b - a) < tolerance)
        return factor >= a ? 1.0f : 0.0f;
    return std::clamp((factor - a) / (b - a), 0.0f, 1.0f);
}

float MathUtil::Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue)
{
    return aValue + ((bValue - aValue) * Calc_Percent_Between_A_and_B(a, b, factor));
}

} // namespace Quillet::Util
