#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/sound/sound_clip.h"
#include "game/core/sound_id.h"

#include <vector>

/// One clip of the game's sound table.
struct SoundSrc
{
    Engine::Asset<Engine::SoundClip> soundFile;
    SoundId soundId = SoundId::GameClear;

    Engine::Asset<Engine::SoundClip> SoundFile() const { return soundFile; }
    SoundId Id() const { return soundId; }

    void Fields(Engine::FieldList& fields);
};

/// The game's sound table: a clip per effect, each id at most once.
struct AudioStorage
{
    static constexpr std::string_view kFolder = "design";

    Engine::List<SoundSrc> soundSrcs;

    /// The clip of `id`, or none.
    Engine::Asset<Engine::SoundClip> Get(SoundId id) const;

    void Fields(Engine::FieldList& fields);

private:
    /// Filled from `soundSrcs` on the first look-up, then indexed by id.
    mutable std::vector<Engine::Asset<Engine::SoundClip>> _dicSounds;
};
