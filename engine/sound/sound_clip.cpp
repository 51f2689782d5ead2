/*
 * Finds a clip's file and reads its length up front, leaving the samples to the sound system.
 */
#include "engine/sound/sound_clip.h"

#include "engine/assets/resources.h"
#include "engine/sound/sound_system.h"
#include "engine/sound/wave_file.h"

namespace Engine
{

std::unique_ptr<SoundClip> SoundClip::Load(const std::string& path)
{
    return std::make_unique<SoundClip>(Resources::Locate(path).value_or(path));
}

// The length is read from `_file`, not the moved-from parameter, so `_file` must stay declared
// before `_length`.
SoundClip::SoundClip(std::filesystem::path file)
    : _file(std::move(file)),
      _length(static_cast<float>(WaveFile::ReadSeconds(_file)))
{
}

void SoundClip::LoadSamples() const
{
    SoundSystem::Instance().Load(*this);
}

void SoundClip::UnloadSamples() const
{
    SoundSystem::Instance().Unload(*this);
}

} // namespace Engine
