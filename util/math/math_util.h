#pragma once

#include "engine/math/vector.h"

#include <cstdint>

namespace Quillet::Util
{

/// Numeric constants and operations. Integer forms never overflow: a difference or a quotient that leaves the width
/// is worked out wider, and a divisor of 0 gives a quotient of 0.
class MathUtil
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the library's own names for them.
    static constexpr double PI_HALF = 1.5707963267948966;
    static constexpr double TAU = 6.283185307179586;
    static constexpr double PHI = 1.618033988749895;
    static constexpr double SQRT2 = 1.4142135623730951;
    // NOLINTEND(readability-identifier-naming)

    /// Negative odd numbers are odd too.
    static bool IsOdd(int32_t num) { return (num & 1) != 0; }
    static bool IsOdd(int64_t num) { return (num & 1) != 0; }
    static bool IsOdd(uint32_t num) { return (num & 1U) != 0; }
    static bool IsOdd(uint64_t num) { return (num & 1U) != 0; }

    /// `min` below it, else `max` above it, so a minimum above the maximum wins below itself. Of any ordered type;
    /// the library's clamps of colours and vectors are this one, channel by channel.
    template <class T>
    static constexpr T Clamp(T value, T min, T max)
    {
        if (value < min)
            return min;
        return value > max ? max : value;
    }
    static int32_t Clamp(int32_t value, int32_t min, int32_t max);
    static int64_t Clamp(int64_t value, int64_t min, int64_t max);
    static double Clamp(double value, double min, double max);
    static double Clamp01(double value);

    /// `t` is clamped to [0, 1]; integer results are cut toward zero.
    static int32_t Lerp(int32_t a, int32_t b, float t);
    static int32_t Lerp(int32_t a, int32_t b, double t);
    static int64_t Lerp(int64_t a, int64_t b, float t);
    static int64_t Lerp(int64_t a, int64_t b, double t);
    static double Lerp(double a, double b, double t);

    /// Wraps `t` into [0, length]; 0 for a length of 0.
    static double Repeat(double t, double length);
    /// Goes from 0 up to `length` and back.
    static double PingPong(double t, double length);
    static int32_t Repeat(int32_t point, int32_t length, bool isMirror);
    static int64_t Repeat(int64_t point, int64_t length, bool isMirror);

    /// The quotient cut toward zero, with the remainder in `result`; by 0 the quotient is 0 and the remainder `a`.
    static int32_t DivRem(int32_t a, int32_t b, int32_t& result);
    static int64_t DivRem(int64_t a, int64_t b, int64_t& result);
    static uint32_t DivRem(uint32_t a, uint32_t b, uint32_t& result);
    static uint64_t DivRem(uint64_t a, uint64_t b, uint64_t& result);
    /// The quotient rounded down, so the remainder takes the sign of `b`.
    static float DivRem(float a, float b, float& result);
    static double DivRem(double a, double b, double& result);

    static float SqrDistance(Engine::Vec3 a, Engine::Vec3 b);
    /// The quadratic curve from `start` past `middle` to `end`; `factor` is not clamped.
    static Engine::Vec3 Calc_Bezier(Engine::Vec3 start, Engine::Vec3 middle, Engine::Vec3 end, float factor);

    /// Where `factor` lies from `a` to `b`, clamped to [0, 1]; for bounds that are all but equal, 1 from `a` on.
    static float Calc_Percent_Between_A_and_B(float a, float b, float factor);
    static float Lerp_Percent_Between_A_and_B(float a, float b, float factor, float aValue, float bValue);
};

} // namespace Quillet::Util
