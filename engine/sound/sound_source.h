#pragma once

#include "engine/assets/asset.h"
#include "engine/scene/component.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/sound_space.h"

namespace Engine
{

/// Plays its own clip, and any number of one-shots on top. Sound runs in real time, whatever the time scale.
/// A source that is disabled or inactive in the scene stops, and starts nothing.
class SoundSource final : public Component
{
public:
    static constexpr float kLowestPitch = 0.125f;
    static constexpr float kHighestPitch = 8;

    Asset<SoundClip> Clip() const { return _clip; }
    /// Another clip stops the one that plays.
    void SetClip(Asset<SoundClip> clip);

    /// From 0 to 1.
    float Volume() const { return _volume; }
    void SetVolume(float volume);
    /// The playing speed: 2 is an octave up and half as long.
    float Pitch() const { return _pitch; }
    void SetPitch(float pitch);
    bool Loops() const { return _loops; }
    void SetLoop(bool loops) { _loops = loops; }
    /// A muted source plays on unheard.
    bool IsMuted() const { return _isMuted; }
    void SetMuted(bool isMuted) { _isMuted = isMuted; }
    /// When voices run out, a higher number gives way to a lower one.
    int Priority() const { return _priority; }
    void SetPriority(int priority) { _priority = priority; }

    SoundSpace& Space() { return _space; }
    const SoundSpace& Space() const { return _space; }

    /// Starts the own clip from its beginning, after `delay` seconds. Without a clip nothing plays.
    void Play(float delay = 0);
    /// Plays `clip` once, at the present pitch: a later `SetPitch` does not bend it. An empty clip is ignored.
    void PlayOnce(Asset<SoundClip> clip);

    /// These three act on the one-shots too.
    void Stop();
    void Pause();
    void Resume();

    /// True while the own clip or a one-shot runs or waits out its delay, and is not paused by `Pause`.
    bool IsPlaying() const;
    bool CanPlay() const { return IsEnabled() && Owner().IsActiveInScene(); }

    void Fields(FieldList& fields) override;
    void Check() const override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    Asset<SoundClip> _clip;
    SoundSpace _space;
    float _volume = 1;
    float _pitch = 1;
    int _priority = 128;
    bool _loops = false;
    bool _isMuted = false;
    /// Whether it plays each time that it becomes active.
    bool _playsOnWake = false;
};

} // namespace Engine
