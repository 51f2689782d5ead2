/*
 * Keeps one output buffer for each loaded clip, found by the clip's address. Loading and starting
 * share a lookup that reads the file on first use, and unloading frees the buffer and forgets the
 * clip. Without an output, nothing is read or played.
 */
#include "engine/sound/clip_feeder.h"

#include "engine/assets/data_node.h"
#include "engine/core/log.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/wave_file.h"

#include <algorithm>

namespace Engine
{
namespace
{

SoundSamples ReadOrSilence(const SoundClip& clip)
{
    try
    {
        return WaveFile::Read(clip.File());
    }
    catch (const DataError& error)
    {
        Log::Error("{}", error.what());
        // A single zero sample is stored like real ones, so a bad file is not read or logged again
        // until the clip is unloaded.
        return {.values = {0}};
    }
}

} // namespace

ClipFeeder::~ClipFeeder()
{
    for (const Loaded& loaded : _loaded)
        _output->Unload(loaded.buffer);
}

void ClipFeeder::Load(const SoundClip& clip)
{
    if (_output)
        BufferOf(clip);
}

void ClipFeeder::Unload(const SoundClip& clip)
{
    // Without an output the list stays empty, so this returns before `_output` is used.
    const auto known = std::ranges::find(_loaded, &clip, &Loaded::clip);
    if (known == _loaded.end())
        return;
    _output->Unload(known->buffer);
    _loaded.erase(known);
}

void ClipFeeder::Start(int voice, const SoundClip& clip, const VoiceMix& mix)
{
    if (_output)
        _output->Start(voice, BufferOf(clip), mix);
}

void ClipFeeder::Adjust(int voice, const VoiceMix& mix)
{
    if (_output)
        _output->Adjust(voice, mix);
}

void ClipFeeder::Stop(int voice)
{
    if (_output)
        _output->Stop(voice);
}

SoundOutput::BufferId ClipFeeder::BufferOf(const SoundClip& clip)
{
    if (const auto known = std::ranges::find(_loaded, &clip, &Loaded::clip); known != _loaded.end())
        return known->buffer;
    _loaded.push_back({&clip, _output->Load(ReadOrSilence(clip))});
    return _loaded.back().buffer;
}

} // namespace Engine
