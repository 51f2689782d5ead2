#pragma once

#include "engine/sound/wave_file.h"

#include <cmath>
#include <numbers>

/// The content of a WAV file that holds a sine at a quarter of full scale.
inline std::string Tone(double hertz, double seconds)
{
    Engine::SoundSamples tone;
    for (int i = 0; i < std::lround(seconds * tone.rate); ++i)
        tone.values.push_back(static_cast<int16_t>(8192 * std::sin(2 * std::numbers::pi * hertz * i / tone.rate)));
    return Engine::WaveFile::Encode(tone);
}
