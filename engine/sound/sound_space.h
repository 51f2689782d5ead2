#pragma once

#include "engine/math/vector.h"

namespace Engine
{

class FieldList;

/// How a sound fades between its two distances.
enum class Rolloff
{
    /// Half as loud at twice the distance, and no quieter beyond the far one.
    Logarithmic,
    /// Silent at the far distance.
    Linear,
    /// Not at all: the source's owner sets the volume.
    Custom,
};

/// How a source's place in the world changes what is heard of it.
struct SoundSpace
{
    /// From 0 (flat: the same everywhere) to 1 (positioned).
    float blend = 0;
    Rolloff rolloff = Rolloff::Logarithmic;
    /// Metres. Within the first the sound is at full volume.
    float minDistance = 1;
    float maxDistance = 500;
    /// Degrees: at 0 the sound comes from a point, at 180 from all round, at 360 from the opposite side.
    float spread = 0;
    /// How much coming closer raises the pitch: 0 for not at all, 1 as in air, up to 5.
    float dopplerLevel = 0;

    float GainAt(float distance) const;
    /// From -1 (left) to 1 (right), for an offset along the listener's axes.
    float PanAt(Vec3 offset) const;
    /// A factor, for a distance that grows by `speed` metres a second.
    float PitchAt(float speed) const;

    void Fields(FieldList& fields);
    void Check() const;
};

} // namespace Engine
