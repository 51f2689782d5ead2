#pragma once

#include "engine/core/service.h"
#include "engine/sound/clip_feeder.h"
#include "engine/sound/voice.h"

#include <vector>

namespace Engine
{

class Transform;

/// Keeps all that is playing. The game speaks to `SoundSource`, `SoundListener` and `SoundClip` instead.
class SoundSystem : public Service<SoundSystem>
{
public:
    /// `output` may be null: everything then takes its course unheard.
    explicit SoundSystem(SoundOutput* output);

    /// At the start of a frame: moves the voices on and lets go of those that have ended.
    void Advance(float realSeconds);
    /// Once everything has moved: tells the output what has changed.
    void Mix();

    /// Holds all sound while the application is in the background, whatever the listener says.
    void SetSuspended(bool isSuspended);
    bool IsListenerPaused() const { return _isListenerPaused; }
    void SetListenerPaused(bool isPaused);
    void AddListener(const Transform& listener);
    void RemoveListener(const Transform& listener);

    void Start(Voice voice);
    void Stop(const SoundSource& source);
    void StopOwnClip(const SoundSource& source);
    void SetPaused(const SoundSource& source, bool isPaused);
    bool IsPlaying(const SoundSource& source) const;

    void Load(const SoundClip& clip) { _feeder.Load(clip); }
    void Unload(const SoundClip& clip);

private:
    bool IsHeld() const { return _isListenerPaused || _isSuspended; }
    bool MakeRoomFor(const Voice& voice);
    int TakeNumber();
    Vec3 OffsetFromListener(const SoundSource& source) const;
    void Send(Voice& voice);

    template <class Condition>
    void StopWhere(Condition condition);
    void StopOrphans();

    ClipFeeder _feeder;
    /// Oldest first.
    std::vector<Voice> _voices;
    std::vector<const Transform*> _listeners;
    int _lastNumber = -1;
    float _secondsSinceMix = 0;
    bool _isListenerPaused = false;
    bool _isSuspended = false;
};

} // namespace Engine
