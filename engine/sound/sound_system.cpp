#include "engine/sound/sound_system.h"

#include "engine/core/time.h"
#include "engine/sound/sound_source.h"

#include <algorithm>

namespace Engine
{

template <class Condition>
void SoundSystem::StopWhere(Condition condition)
{
    std::erase_if(_voices, [&](const Voice& voice) {
        const bool stops = condition(voice);
        if (stops && voice.mix)
            _feeder.Stop(voice.number);
        return stops;
    });
}

SoundSystem::SoundSystem(SoundOutput* output) : _feeder(output)
{
    _voices.reserve(SoundOutput::kVoices);
}

void SoundSystem::Advance(float realSeconds)
{
    StopOrphans();
    if (IsHeld() || !(realSeconds > 0))
        return;
    _secondsSinceMix += realSeconds;
    for (Voice& voice : _voices)
        if (!voice.isPaused)
            voice.Advance(realSeconds);

    // The output runs a little behind the frames, so it is left to finish these by itself, unless it never would.
    std::erase_if(_voices, [](const Voice& voice) { return voice.HasEnded() && voice.RunsOut(); });
    StopWhere([](const Voice& voice) { return voice.HasEnded(); });
}

void SoundSystem::Mix()
{
    StopOrphans();
    const float seconds = std::exchange(_secondsSinceMix, 0);
    for (Voice& voice : _voices)
    {
        voice.MoveTo(OffsetFromListener(*voice.source), seconds);
        Send(voice);
    }
}

// A pause is sent at once, as it may be the last thing that happens before the frames stop.
void SoundSystem::SetSuspended(bool isSuspended)
{
    _isSuspended = isSuspended;
    if (isSuspended)
        Mix();
}

void SoundSystem::SetListenerPaused(bool isPaused)
{
    _isListenerPaused = isPaused;
    if (isPaused)
        Mix();
}

void SoundSystem::AddListener(const Transform& listener)
{
    _listeners.push_back(&listener);
}

void SoundSystem::RemoveListener(const Transform& listener)
{
    std::erase(_listeners, &listener);
}

void SoundSystem::Start(Voice voice)
{
    // One-shots that waited for the end of a pause would all sound together, long after their causes.
    if ((voice.IsOneShot() && IsHeld()) || !MakeRoomFor(voice))
        return;
    voice.number = TakeNumber();
    _voices.push_back(voice);
}

void SoundSystem::Stop(const SoundSource& source)
{
    StopWhere([&](const Voice& voice) { return voice.source.Get() == &source; });
}

void SoundSystem::StopOwnClip(const SoundSource& source)
{
    StopWhere([&](const Voice& voice) { return voice.source.Get() == &source && !voice.IsOneShot(); });
}

void SoundSystem::SetPaused(const SoundSource& source, bool isPaused)
{
    for (Voice& voice : _voices)
        if (voice.source.Get() == &source)
            voice.isPaused = isPaused;
}

bool SoundSystem::IsPlaying(const SoundSource& source) const
{
    return source.CanPlay() && std::ranges::any_of(_voices, [&](const Voice& voice) {
               return voice.source.Get() == &source && !voice.isPaused;
           });
}

void SoundSystem::Unload(const SoundClip& clip)
{
    StopWhere([&](const Voice& voice) { return voice.clip == &clip; });
    _feeder.Unload(clip);
}

bool SoundSystem::MakeRoomFor(const Voice& voice)
{
    StopOrphans();
    if (_voices.size() < SoundOutput::kVoices)
        return true;
    const Voice& weakest = *std::ranges::min_element(_voices, &Voice::GivesWayTo);
    if (voice.GivesWayTo(weakest))
        return false;
    StopWhere([number = weakest.number](const Voice& other) { return other.number == number; });
    return true;
}

// In rotation, so that a voice that has only just ended can die away.
int SoundSystem::TakeNumber()
{
    do
        _lastNumber = (_lastNumber + 1) % SoundOutput::kVoices;
    while (std::ranges::find(_voices, _lastNumber, &Voice::number) != _voices.end());
    return _lastNumber;
}

Vec3 SoundSystem::OffsetFromListener(const SoundSource& source) const
{
    const Vec3 position = source.Transform().Position();
    if (_listeners.empty())
        return position;
    const Transform& listener = *_listeners.back();
    return glm::conjugate(listener.Rotation()) * (position - listener.Position());
}

void SoundSystem::Send(Voice& voice)
{
    VoiceMix mix = voice.CurrentMix();
    mix.isHeld |= IsHeld();
    if (!voice.mix && (mix.isHeld || voice.delay > kTimeTolerance))
        return;
    if (!voice.mix)
        _feeder.Start(voice.number, *voice.clip, mix);
    else if (mix != voice.mix)
        _feeder.Adjust(voice.number, mix);
    voice.mix = mix;
}

// A source can be started before it has woken, and then gets no `OnDisable` if it never does.
void SoundSystem::StopOrphans()
{
    StopWhere([](const Voice& voice) { return !voice.source || !voice.source->CanPlay(); });
}

} // namespace Engine
