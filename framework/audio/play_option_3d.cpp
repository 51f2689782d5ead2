/*
 * Applies a play's 3D options to a sound source and lets options be compared and hashed. Values
 * are clamped only on their way to the source, so a spread of 400 is applied as 360 but still
 * differs from 360 in a comparison.
 */
#include "framework/audio/play_option_3d.h"

#include "engine/sound/sound_source.h"

#include <algorithm>
#include <functional>

namespace Quillet::Core::Audio
{
namespace
{

constexpr float kHighestDopplerLevel = 5;
constexpr int kWidestSpread = 360;
constexpr float kSamePlace = 1e-5f;

void Mix(size_t& hash, size_t value)
{
    // Mixing in the shifted running hash makes the order count, so swapped minimum and maximum
    // distances normally hash differently.
    hash ^= value + 0x9e3779b97f4a7c15 + (hash << 6) + (hash >> 2);
}

} // namespace

PlayOption3D PlayOption3D::GenerateDefaultOption()
{
    return {.DopplerLevel = 1, .MinDistance = 1, .MaxDistance = 500};
}

bool PlayOption3D::ApplyOption(Engine::Ref<Engine::SoundSource> source) const
{
    Engine::SoundSource* target = source.Get();
    if (!target)
        return false;

    target->Transform().SetPosition(WorldPosition);
    Engine::SoundSpace& space = target->Space();
    space.blend = std::clamp(SpatialBlend, 0.0f, 1.0f);
    space.dopplerLevel = std::clamp(DopplerLevel, 0.0f, kHighestDopplerLevel);
    space.spread = static_cast<float>(std::clamp(Spread, 0, kWidestSpread));
    space.rolloff = RolloffMode;
    // Both distances pass through as given, unlike the three clamped values above.
    space.minDistance = MinDistance;
    space.maxDistance = MaxDistance;
    return true;
}

bool PlayOption3D::operator==(const PlayOption3D& other) const
{
    // Only the position has a tolerance: places 0.000005 apart are the same, places 0.00002 apart
    // are not.
    return glm::distance(WorldPosition, other.WorldPosition) < kSamePlace && SpatialBlend == other.SpatialBlend &&
           DopplerLevel == other.DopplerLevel && Spread == other.Spread && RolloffMode == other.RolloffMode &&
           MinDistance == other.MinDistance && MaxDistance == other.MaxDistance;
}

size_t PlayOption3D::Hash() const
{
    // Options that differ only in position share a hash, and `operator==` has to tell them apart.
    size_t hash = 0;
    Mix(hash, std::hash<float>()(SpatialBlend));
    Mix(hash, std::hash<float>()(DopplerLevel));
    Mix(hash, std::hash<int>()(Spread));
    Mix(hash, std::hash<int>()(static_cast<int>(RolloffMode)));
    Mix(hash, std::hash<float>()(MinDistance));
    Mix(hash, std::hash<float>()(MaxDistance));
    return hash;
}

} // namespace Quillet::Core::Audio
