#pragma once

#include "engine/device/sound_output.h"

#include <vector>

namespace Engine
{

class SoundClip;

/// Stands before an output that may be missing, and keeps the samples of the clips that it has played loaded there.
class ClipFeeder
{
public:
    explicit ClipFeeder(SoundOutput* output) : _output(output) {}
    ~ClipFeeder();
    ClipFeeder(const ClipFeeder&) = delete;
    ClipFeeder& operator=(const ClipFeeder&) = delete;

    /// A file that has gone bad is logged once, and plays as silence.
    void Load(const SoundClip& clip);
    void Unload(const SoundClip& clip);

    void Start(int voice, const SoundClip& clip, const VoiceMix& mix);
    void Adjust(int voice, const VoiceMix& mix);
    void Stop(int voice);

private:
    struct Loaded
    {
        const SoundClip* clip = nullptr;
        SoundOutput::BufferId buffer = 0;
    };

    SoundOutput::BufferId BufferOf(const SoundClip& clip);

    SoundOutput* _output;
    std::vector<Loaded> _loaded;
};

} // namespace Engine
