#pragma once

#include "engine/core/ref.h"
#include "engine/device/sound_output.h"
#include "engine/math/vector.h"

#include <optional>

namespace Engine
{

class SoundClip;
class SoundSource;

/// One playing of one clip, as the engine reckons it from frame times.
struct Voice
{
    Ref<SoundSource> source;
    const SoundClip* clip = nullptr;
    /// Empty for the source's own clip, which follows the source's pitch.
    std::optional<float> oneShotPitch;
    /// Seconds still to wait.
    float delay = 0;
    /// Seconds into the clip.
    double position = 0;
    bool isPaused = false;

    /// From the listener to the source, along the listener's axes.
    Vec3 offset = kZero;
    float dopplerPitch = 1;

    /// Which of the output's voices this is.
    int number = 0;
    /// What the output was last told; empty until the voice has started.
    std::optional<VoiceMix> mix;

    bool IsOneShot() const { return oneShotPitch.has_value(); }
    bool Loops() const;
    bool HasEnded() const;
    /// Whether the output, told nothing more, comes to the end of the clip.
    bool RunsOut() const { return mix && !mix->loops && !mix->isHeld; }

    void Advance(float seconds);
    /// `seconds` is the time since the last call.
    void MoveTo(Vec3 newOffset, float seconds);
    VoiceMix CurrentMix() const;

    /// One-shots give way before a source's own clip and loops last; then the priority decides, and then which of
    /// the two is nearer its end.
    bool GivesWayTo(const Voice& other) const;

private:
    float Pitch() const;
};

} // namespace Engine
