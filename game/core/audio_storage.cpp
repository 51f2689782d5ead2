#include "game/core/audio_storage.h"

void SoundSrc::Fields(Engine::FieldList& fields)
{
    fields("soundFile", soundFile);
    fields("soundId", soundId);
}

void AudioStorage::Fields(Engine::FieldList& fields)
{
    fields("soundSrcs", soundSrcs);
}

Engine::Asset<Engine::SoundClip> AudioStorage::Get(SoundId id) const
{
    if (_dicSounds.empty())
        for (const SoundSrc& source : soundSrcs)
        {
            const auto index = static_cast<size_t>(source.soundId);
            if (index >= _dicSounds.size())
                _dicSounds.resize(index + 1);
            // The first entry of an id wins, as a table with the id twice is a mistake in the data.
            if (!_dicSounds[index])
                _dicSounds[index] = source.soundFile;
        }
    const auto index = static_cast<size_t>(id);
    return index < _dicSounds.size() ? _dicSounds[index] : Engine::Asset<Engine::SoundClip>();
}
