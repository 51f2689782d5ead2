/*
 * Reckons how far a playing has got, what the output should be told of it, and which of two voices
 * yields. The source supplies volume, space and looping, while a one-shot keeps its own pitch.
 * Until `mix` is set, time counts down the delay; after that it moves the position.
 */
#include "engine/sound/voice.h"

#include "engine/core/time.h"
#include "engine/sound/sound_source.h"

#include <cmath>
#include <tuple>

namespace Engine
{

bool Voice::Loops() const
{
    return !IsOneShot() && source->Loops();
}

bool Voice::HasEnded() const
{
    return !Loops() && position + kTimeTolerance >= clip->Length();
}

void Voice::Advance(float seconds)
{
    if (!mix)
        delay -= seconds;
    else
        position += seconds * Pitch();
    if (Loops())
        position = std::fmod(position, clip->Length());
}

void Voice::MoveTo(Vec3 newOffset, float seconds)
{
    // The old offset is needed for the change in distance, so it is replaced after this.
    if (mix && seconds > 0)
        dopplerPitch = source->Space().PitchAt((glm::length(newOffset) - glm::length(offset)) / seconds);
    offset = newOffset;
}

VoiceMix Voice::CurrentMix() const
{
    const SoundSpace& space = source->Space();
    return {.gain = source->IsMuted() ? 0 : source->Volume() * space.GainAt(glm::length(offset)),
            .pitch = Pitch(),
            .pan = space.PanAt(offset),
            .loops = Loops(),
            .isHeld = isPaused};
}

bool Voice::GivesWayTo(const Voice& other) const
{
    const auto claim = [](const Voice& voice) {
        const double secondsLeft = (voice.clip->Length() - voice.position) / voice.Pitch();
        // The smaller tuple gives way: among voices of one kind, priority 200 (-200) yields to 10
        // (-10).
        return std::tuple(voice.Loops(), !voice.IsOneShot(), -int64_t{voice.source->Priority()}, secondsLeft);
    };
    return claim(*this) < claim(other);
}

float Voice::Pitch() const
{
    return oneShotPitch.value_or(source->Pitch()) * dopplerPitch;
}

} // namespace Engine
