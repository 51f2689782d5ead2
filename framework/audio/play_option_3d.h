#pragma once

#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/sound/sound_space.h"

#include <cstddef>

namespace Engine
{
class SoundSource;
}

namespace Quillet::Core::Audio
{

/// Where an effect plays and how it fades with distance. Every field zero, as made by default, is `Empty`: it stands
/// for "not given", and a play then takes `GenerateDefaultOption` instead.
struct PlayOption3D
{
    Engine::Vec3 WorldPosition{0};
    /// From 0 (flat) to 1 (positioned).
    float SpatialBlend = 0;
    /// From 0 to 5; 1 is as in air.
    float DopplerLevel = 0;
    /// Degrees, from 0 to 360.
    int Spread = 0;
    Engine::Rolloff RolloffMode = Engine::Rolloff::Logarithmic;
    /// Metres.
    float MinDistance = 0;
    float MaxDistance = 0;

    static PlayOption3D Empty() { return {}; }
    /// Flat, heard the same everywhere: what an effect without options gets.
    static PlayOption3D GenerateDefaultOption();

    /// Moves the source's object to `WorldPosition` and sets its space. False when there is no source.
    bool ApplyOption(Engine::Ref<Engine::SoundSource> source) const;

    /// Positions count as equal within a hundredth of a millimetre; all else must match exactly.
    bool operator==(const PlayOption3D& other) const;
    /// Leaves the position out, so that options that compare equal always hash alike.
    size_t Hash() const;
};

} // namespace Quillet::Core::Audio

template <>
struct std::hash<Quillet::Core::Audio::PlayOption3D>
{
    size_t operator()(const Quillet::Core::Audio::PlayOption3D& option) const { return option.Hash(); }
};
