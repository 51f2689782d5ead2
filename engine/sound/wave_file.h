#pragma once

#include "engine/device/sound_output.h"

#include <filesystem>
#include <string>

/// WAV files of 16-bit samples, mono or stereo. Reading any other file throws a `DataError` that names it.
namespace Engine::WaveFile
{

/// Checks the file without reading its samples.
double ReadSeconds(const std::filesystem::path& path);
SoundSamples Read(const std::filesystem::path& path);

/// The content of a file.
std::string Encode(const SoundSamples& samples);

} // namespace Engine::WaveFile
