#pragma once

#include "engine/tween/curve.h"

#include <cstdint>

namespace Quillet::Util
{

/// The easing curves by name: each but `Linear` in an "In" form that starts slowly and an "Out" form that ends
/// slowly.
enum class EaseType : uint8_t
{
    Linear,
    SineIn,
    SineOut,
    QuadIn,
    QuadOut,
    CubicIn,
    CubicOut,
    QuartIn,
    QuartOut,
    QuintIn,
    QuintOut,
    ExpoIn,
    ExpoOut,
    CircIn,
    CircOut,
    BackIn,
    BackOut,
    ElasticIn,
    ElasticOut,
    BounceIn,
    BounceOut,
};

/// Easing curves from 0 at t = 0 to 1 at t = 1; Back and Elastic pass beyond the two on the way. `t` is not clamped,
/// and a value outside the enumeration eases linearly.
class EaseUtil
{
public:
    // NOLINTBEGIN(readability-identifier-naming): the library's own names for them.
    static constexpr float PI_HALF = 1.5707964f;
    static constexpr float TAU = 6.2831855f;
    // NOLINTEND(readability-identifier-naming)

    static float Interpolate(EaseType type, float t);
    /// `typeA` over the first half of the time and the first half of the way, `typeB` over the second.
    static float Interpolate(EaseType typeA, EaseType typeB, float t);
    /// The same, split at the share `p` of the time and the way. A `p` at or beyond either end leaves one curve alone.
    static float Interpolate(EaseType typeA, EaseType typeB, float t, float p);

    /// The curve sampled at `keyCount` evenly spaced times from 0 to 1, at least two.
    static Engine::Curve ToAnimationCurve(EaseType type, int keyCount);
};

} // namespace Quillet::Util
