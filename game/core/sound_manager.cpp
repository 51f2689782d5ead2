/*
 * Sends effects to one source and music to another, and drops a request rather than queueing it
 * when sound is off or a source or the clip table it needs is unset. The switch is read at the
 * moment of the call, so turning sound off does not cut short an effect already playing here. Only
 * the effect with a chosen pitch is throttled; the other calls neither read nor move its timer.
 */
#include "game/core/sound_manager.h"

#include "engine/assets/fields.h"
#include "engine/core/time.h"
#include "engine/sound/sound_source.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/user_options.h"

void SoundManager::Awake()
{
    Singletons::soundManager = Instance();
}

void SoundManager::PlayFX(SoundId id)
{
    if (!UserOptions::EnableSound() || !_fx || !_audioStorage)
        return;
    // The pitched overload leaves its pitch on this shared source, so it is set back to 1 here.
    _fx->SetPitch(1);
    _fx->PlayOnce(_audioStorage->Get(id));
}

void SoundManager::PlayFX(SoundId id, float pitch)
{
    if (!UserOptions::EnableSound() || !_fx || !_audioStorage)
        return;
    const double now = Engine::Time::Now();
    // The timer moves only when an effect gets through, so dropped calls do not lengthen the wait:
    // after one played at 10.00 s, a call at 10.01 is dropped and one at 10.03 plays.
    if (now - _fxTimer <= kThrottleSeconds)
        return;
    _fxTimer = now;
    _fx->SetPitch(pitch);
    _fx->PlayOnce(_audioStorage->Get(id));
}

void SoundManager::PlayBGM()
{
    const auto game = Singletons::gameManager;
    if (!_bgm || !game || !game->isEnablePlayBGM || !UserOptions::EnableSound())
        return;
    // Already playing music goes on rather than starting over.
    if (!_bgm->IsPlaying())
        _bgm->Play();
}

void SoundManager::StopBGM()
{
    // The sound switch is not tested here: it is already off when the settings call this, and a
    // test would leave the music running.
    if (_bgm)
        _bgm->Stop();
}

void SoundManager::PlaySoloFX(SoundId id)
{
    if (!UserOptions::EnableSound() || !_fx || !_audioStorage || _fx->IsPlaying())
        return;
    _fx->SetPitch(1);
    _fx->PlayOnce(_audioStorage->Get(id));
}

void SoundManager::PlayBGM(SoundId id)
{
    if (!UserOptions::EnableSound() || !_bgm || !_audioStorage)
        return;
    _bgm->SetClip(_audioStorage->Get(id));
    _bgm->Play();
}

void SoundManager::PlayFX(Engine::SoundSource& source, SoundId id)
{
    if (!UserOptions::EnableSound() || !_audioStorage)
        return;
    source.SetPitch(1);
    source.PlayOnce(_audioStorage->Get(id));
}

void SoundManager::Fields(Engine::FieldList& fields)
{
    fields("_audioStorage", _audioStorage);
    fields("_bgm", _bgm);
    fields("_fx", _fx);
}
