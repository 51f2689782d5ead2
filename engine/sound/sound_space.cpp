#include "engine/sound/sound_space.h"

#include "engine/assets/fields.h"

#include <algorithm>
#include <cmath>

namespace Engine
{
namespace
{

/// Metres a second.
constexpr float kSpeedOfSound = 343;
/// Anything faster was put in a new place and has not travelled.
constexpr float kFastestTravel = 30;
constexpr float kShortestDistance = 0.01f;

float Falloff(const SoundSpace& space, float distance)
{
    const float near = std::max(space.minDistance, kShortestDistance);
    const float far = std::max(space.maxDistance, near + kShortestDistance);
    distance = std::clamp(distance, near, far);
    switch (space.rolloff)
    {
    case Rolloff::Logarithmic: return near / distance;
    case Rolloff::Linear: return (far - distance) / (far - near);
    case Rolloff::Custom: break;
    }
    return 1;
}

} // namespace

float SoundSpace::GainAt(float distance) const
{
    return Lerp(1.0f, Falloff(*this, distance), blend);
}

float SoundSpace::PanAt(Vec3 offset) const
{
    // Close up the sound moves to the middle, so that walking through it does not flip it from ear to ear.
    const float side = offset.x / std::max({glm::length(offset), minDistance, kShortestDistance});
    return side * blend * std::cos(spread / 2 * kRadiansPerDegree);
}

float SoundSpace::PitchAt(float speed) const
{
    return std::abs(speed) > kFastestTravel ? 1 : kSpeedOfSound / (kSpeedOfSound + speed * dopplerLevel * blend);
}

void SoundSpace::Fields(FieldList& fields)
{
    fields("blend", blend);
    fields("rolloff", rolloff);
    fields("minDistance", minDistance);
    fields("maxDistance", maxDistance);
    fields("spread", spread);
    fields("dopplerLevel", dopplerLevel);
}

void SoundSpace::Check() const
{
    Require(blend >= 0 && blend <= 1, "blend", "must be from 0 to 1");
    Require(minDistance > 0, "minDistance", "must be above 0");
    Require(maxDistance > minDistance, "maxDistance", "must be above minDistance");
    Require(spread >= 0 && spread <= 360, "spread", "must be from 0 to 360");
    Require(dopplerLevel >= 0 && dopplerLevel <= 5, "dopplerLevel", "must be from 0 to 5");
}

} // namespace Engine
