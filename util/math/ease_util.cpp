#include "util/math/ease_util.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace Quillet::Util
{
namespace
{

using EaseFunction = float (*)(float);

constexpr float kBack = 1.70158f;
/// Keeps the key table of a curve within reason.
constexpr int kMostKeys = 4096;

float BounceOut(float t)
{
    constexpr float kScale = 7.5625f;
    constexpr float kSpan = 2.75f;
    if (t < 1 / kSpan)
        return kScale * t * t;
    if (t < 2 / kSpan)
    {
        t -= 1.5f / kSpan;
        return kScale * t * t + 0.75f;
    }
    if (t < 2.5f / kSpan)
    {
        t -= 2.25f / kSpan;
        return kScale * t * t + 0.9375f;
    }
    t -= 2.625f / kSpan;
    return kScale * t * t + 0.984375f;
}

float ElasticOut(float t)
{
    if (t <= 0 || t >= 1)
        return t <= 0 ? 0 : 1;
    return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (EaseUtil::TAU / 3)) + 1;
}

/// The "In" form of each curve is its "Out" form turned about the middle.
template <EaseFunction Out>
float In(float t)
{
    return 1 - Out(1 - t);
}

float SineOut(float t)
{
    return std::sin(t * EaseUtil::PI_HALF);
}
float QuadOut(float t)
{
    return 1 - (1 - t) * (1 - t);
}
float CubicOut(float t)
{
    return 1 - std::pow(1 - t, 3.0f);
}
float QuartOut(float t)
{
    return 1 - std::pow(1 - t, 4.0f);
}
float QuintOut(float t)
{
    return 1 - std::pow(1 - t, 5.0f);
}
float ExpoOut(float t)
{
    return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
}
float CircOut(float t)
{
    return std::sqrt(std::max(0.0f, 1 - (t - 1) * (t - 1)));
}
float BackOut(float t)
{
    const float left = t - 1;
    return 1 + (kBack + 1) * left * left * left + kBack * left * left;
}
float Linear(float t)
{
    return t;
}

constexpr std::array<EaseFunction, 21> kEases{
    &Linear,       &In<SineOut>, &SineOut,      &In<QuadOut>,    &QuadOut,     &In<CubicOut>,  &CubicOut,
    &In<QuartOut>, &QuartOut,    &In<QuintOut>, &QuintOut,       &In<ExpoOut>, &ExpoOut,       &In<CircOut>,
    &CircOut,      &In<BackOut>, &BackOut,      &In<ElasticOut>, &ElasticOut,  &In<BounceOut>, &BounceOut,
};

} // namespace

float EaseUtil::Interpolate(EaseType type, float t)
{
    const auto index = static_cast<size_t>(type);
    return index < kEases.size() ? kEases[index](t) : t;
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t)
{
    return Interpolate(typeA, typeB, t, 0.5f);
}

float EaseUtil::Interpolate(EaseType typeA, EaseType typeB, float t, float p)
{
    if (p >= 1)
        return Interpolate(typeA, t);
    if (p <= 0 || !(t < p))
        return p <= 0 ? Interpolate(typeB, t) : Interpolate(typeB, (t - p) / (1 - p)) * (1 - p) + p;
    return Interpolate(typeA, t / p) * p;
}

Engine::Curve EaseUtil::ToAnimationCurve(EaseType type, int keyCount)
{
    const int count = std::clamp(keyCount, 2, kMostKeys);
    std::vector<Engine::Curve::Key> keys;
    keys.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i)
    {
        const float time = static_cast<float>(i) / static_cast<float>(count - 1);
        keys.push_back({time, Interpolate(type, time)});
    }
    return Engine::Curve(std::move(keys));
}

} // namespace Quillet::Util
