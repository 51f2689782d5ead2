/*
 * Holds the settings of a source and turns its calls into requests to the sound system, which
 * keeps the voices. Starting needs a clip and a source that can play; stopping and pausing find
 * the voices by this source.
 */
#include "engine/sound/sound_source.h"

#include "engine/assets/resources.h"
#include "engine/sound/sound_system.h"

#include <cmath>

namespace Engine
{
namespace
{

/// Unlike `std::clamp`, it lets no NaN through.
float Limit(float value, float lowest, float highest)
{
    // `fmax` and `fmin` return the other argument when one is NaN, so a NaN volume becomes 0 and a
    // NaN pitch 0.125.
    return std::fmin(std::fmax(value, lowest), highest);
}

} // namespace

void SoundSource::SetClip(Asset<SoundClip> clip)
{
    // Setting the same clip again leaves it playing.
    if (std::exchange(_clip, clip) != clip)
        SoundSystem::Instance().StopOwnClip(*this);
}

void SoundSource::SetVolume(float volume)
{
    _volume = Limit(volume, 0, 1);
}

void SoundSource::SetPitch(float pitch)
{
    _pitch = Limit(pitch, kLowestPitch, kHighestPitch);
}

void SoundSource::Play(float delay)
{
    // Comes before the test, so even a call that starts nothing ends the previous run. One-shots
    // play on.
    SoundSystem::Instance().StopOwnClip(*this);
    if (_clip && CanPlay())
        SoundSystem::Instance().Start({.source = this, .clip = _clip.Get(), .delay = delay});
}

void SoundSource::PlayOnce(Asset<SoundClip> clip)
{
    if (clip && CanPlay())
        SoundSystem::Instance().Start({.source = this, .clip = clip.Get(), .oneShotPitch = _pitch});
}

void SoundSource::Stop()
{
    SoundSystem::Instance().Stop(*this);
}

void SoundSource::Pause()
{
    SoundSystem::Instance().SetPaused(*this, true);
}

void SoundSource::Resume()
{
    SoundSystem::Instance().SetPaused(*this, false);
}

bool SoundSource::IsPlaying() const
{
    return SoundSystem::Instance().IsPlaying(*this);
}

void SoundSource::Fields(FieldList& fields)
{
    fields("clip", _clip);
    fields("volume", _volume);
    fields("pitch", _pitch);
    fields("loop", _loops);
    fields("mute", _isMuted);
    fields("playOnWake", _playsOnWake);
    fields("priority", _priority);
    fields("space", _space);
}

void SoundSource::Check() const
{
    // `Fields` hands out the members themselves, past the limits in the setters. NaN fails these
    // comparisons too.
    Require(_volume >= 0 && _volume <= 1, "volume", "must be from 0 to 1");
    Require(_pitch >= kLowestPitch && _pitch <= kHighestPitch, "pitch", "must be from 0.125 to 8");
}

void SoundSource::OnEnable()
{
    if (_playsOnWake)
        Play();
}

} // namespace Engine
