#pragma once

#include "engine/assets/resources.h"
#include "engine/core/ref.h"
#include "game/core/audio_storage.h"
#include "game/core/singleton.h"
#include "game/core/sound_id.h"

namespace Engine
{
class SoundSource;
}

/// The game's sound effects and music, on two sources of its own.
class SoundManager : public Singleton<SoundManager>
{
public:
    /// Fast transfers click at most once in this many seconds of game time.
    static constexpr float kThrottleSeconds = 0.02f;

    /// Once at pitch 1, when sound is on; plays overlap.
    void PlayFX(SoundId id);
    /// At `pitch`, when sound is on and the last such effect is more than the throttle ago; others are dropped.
    void PlayFX(SoundId id, float pitch);
    /// Starts the music, once a counter has opened and when sound is on.
    void PlayBGM();
    void StopBGM();
    /// Once at pitch 1, unless an effect is still playing.
    void PlaySoloFX(SoundId id);
    /// Gives the music source the clip of `id` and starts it.
    void PlayBGM(SoundId id);
    void PlayFX(Engine::SoundSource& source, SoundId id);

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    Engine::Asset<AudioStorage> _audioStorage;
    Engine::Ref<Engine::SoundSource> _bgm;
    Engine::Ref<Engine::SoundSource> _fx;
    /// Game time of the last throttled effect.
    double _fxTimer = 0;
};
