/*
 * Notes when a started play is due to end and checks that against the source's present state, so
 * that an old record cannot stop a different clip.
 */
#include "framework/audio/audio_play_info.h"

#include "engine/core/time.h"
#include "engine/sound/sound_source.h"

#include <limits>

namespace Quillet::Core::Audio
{

AudioPlayInfo::AudioPlayInfo(Engine::Ref<Engine::SoundSource> source, float delay) : _source(source)
{
    const Engine::SoundSource* playing = source.Get();
    _clip = playing ? playing->Clip() : Engine::Asset<Engine::SoundClip>();
    // A looping play never times out; otherwise a 3 second clip started at 10 with a delay of 0.5
    // finishes at 13.5.
    if (playing && playing->Loops())
        _finishAt = std::numeric_limits<double>::max();
    else
        _finishAt = Engine::Time::Now() + (_clip ? _clip->Length() : 0) + delay;
}

bool AudioPlayInfo::IsPlaying() const
{
    const Engine::SoundSource* source = _source.Get();
    return source && _clip && source->Clip() == _clip && source->IsPlaying() && _finishAt >= Engine::Time::Now();
}

void AudioPlayInfo::Stop() const
{
    if (!IsPlaying())
        return;
    _source->Stop();
    _source->SetClip({});
}

} // namespace Quillet::Core::Audio
