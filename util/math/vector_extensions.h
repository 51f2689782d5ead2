#pragma once

#include "engine/math/vector.h"
#include "util/math/math_util.h"

#include <cmath>

namespace Quillet::Util
{

/// Component-wise operations on vectors. Integer vectors divide as `MathUtil::DivRem` does: a divisor of 0 gives a
/// quotient of 0 and leaves the whole as the remainder, and nothing overflows.
class VectorExtensions
{
public:
    static Engine::Vec3 Multiply(Engine::Vec3 a, Engine::Vec3 b) { return a * b; }
    static Engine::Vec4 Multiply(Engine::Vec4 a, Engine::Vec4 b) { return a * b; }

    /// Float vectors follow the floating-point rules: a divisor of 0 gives an infinity or NaN there.
    template <glm::length_t N>
    static glm::vec<N, float> Divide(glm::vec<N, float> a, glm::vec<N, float> b)
    {
        return a / b;
    }
    /// The remainder of the division cut toward zero, taking the sign of `a`.
    template <glm::length_t N>
    static glm::vec<N, float> Remainder(glm::vec<N, float> a, glm::vec<N, float> b)
    {
        glm::vec<N, float> result(0);
        for (glm::length_t i = 0; i < N; ++i)
            result[i] = std::fmod(a[i], b[i]);
        return result;
    }

    template <glm::length_t N>
    static glm::vec<N, int> Divide(glm::vec<N, int> a, glm::vec<N, int> b)
    {
        glm::vec<N, int> remainder(0);
        return DivRem(a, b, remainder);
    }
    template <glm::length_t N>
    static glm::vec<N, int> Remainder(glm::vec<N, int> a, glm::vec<N, int> b)
    {
        glm::vec<N, int> remainder(0);
        DivRem(a, b, remainder);
        return remainder;
    }
    /// The quotient, with the remainder in `result`.
    template <glm::length_t N>
    static glm::vec<N, int> DivRem(glm::vec<N, int> a, glm::vec<N, int> b, glm::vec<N, int>& result)
    {
        glm::vec<N, int> quotient(0);
        for (glm::length_t i = 0; i < N; ++i)
        {
            int32_t part = 0;
            quotient[i] = MathUtil::DivRem(int32_t{a[i]}, int32_t{b[i]}, part);
            result[i] = part;
        }
        return quotient;
    }

    template <glm::length_t N>
    static float SqrDistance(glm::vec<N, float> a, glm::vec<N, float> b)
    {
        const glm::vec<N, float> way = b - a;
        return glm::dot(way, way);
    }
    /// `min` below it, else `max` above it, in each component.
    template <glm::length_t N>
    static glm::vec<N, float> Clamp(glm::vec<N, float> value, glm::vec<N, float> min, glm::vec<N, float> max)
    {
        glm::vec<N, float> result(0);
        for (glm::length_t i = 0; i < N; ++i)
            result[i] = MathUtil::Clamp<float>(value[i], min[i], max[i]);
        return result;
    }
    template <glm::length_t N>
    static glm::vec<N, float> Clamp01(glm::vec<N, float> value)
    {
        return Clamp(value, glm::vec<N, float>(0), glm::vec<N, float>(1));
    }
    /// `t` is clamped to [0, 1].
    template <glm::length_t N>
    static glm::vec<N, float> Lerp(glm::vec<N, float> a, glm::vec<N, float> b, float t)
    {
        const float share = t < 0 ? 0.0f : (t > 1 ? 1.0f : t);
        return a + (b - a) * share;
    }

    /// The quadratic curve from `start` past `middle` to `end`, as `MathUtil::Calc_Bezier`.
    static Engine::Vec3 CalcBezier(Engine::Vec3 start, Engine::Vec3 middle, Engine::Vec3 end, float factor)
    {
        return MathUtil::Calc_Bezier(start, middle, end, factor);
    }
};

} // namespace Quillet::Util
