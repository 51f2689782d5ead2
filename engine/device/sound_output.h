#pragma once

#include <cstdint>
#include <vector>

namespace Engine
{

struct SoundSamples
{
    /// Frames per second.
    int rate = 44100;
    /// 1, or 2 with left and right in turn.
    int channels = 1;
    std::vector<int16_t> values;
};

/// How one voice sounds at this moment.
struct VoiceMix
{
    /// From 0 to 1.
    float gain = 1;
    float pitch = 1;
    /// From -1 (left) to 1 (right). Stereo samples keep their own sides.
    float pan = 0;
    bool loops = false;
    /// A held voice is silent and keeps its place.
    bool isHeld = false;

    bool operator==(const VoiceMix&) const = default;
};

/// The sound card. It is only ever told, never asked, so a game runs the same with and without one.
class SoundOutput
{
public:
    /// Voices are numbered from 0. There is room for 64 pooled sources, the music and the one-shots of a busy cafe.
    static constexpr int kVoices = 96;

    using BufferId = uint32_t;

    virtual ~SoundOutput() = default;

    virtual BufferId Load(const SoundSamples& samples) = 0;
    /// Cuts off the voices that still play it.
    virtual void Unload(BufferId buffer) = 0;

    /// Replaces whatever the voice was playing.
    virtual void Start(int voice, BufferId buffer, const VoiceMix& mix) = 0;
    virtual void Adjust(int voice, const VoiceMix& mix) = 0;
    virtual void Stop(int voice) = 0;
};

} // namespace Engine
