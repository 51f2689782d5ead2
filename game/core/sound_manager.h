#pragma once

#include "game/core/singleton.h"
#include "game/core/sound_id.h"

/// The game's sound effects and music.
class SoundManager : public Singleton<SoundManager>
{
public:
    /// Once at pitch 1, when sound is on.
    void PlayFX(SoundId id);
    /// At `pitch`, when sound is on and at most one every 0.02 s of game time; the others are dropped.
    void PlayFX(SoundId id, float pitch);
    void PlayBGM();
    void StopBGM();

    void Fields(Engine::FieldList& fields) override;
};
