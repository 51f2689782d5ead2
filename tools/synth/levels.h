#pragma once

#include "engine/device/sound_output.h"

namespace Synth
{

/// What a listener notices of a sound's level. Levels are decibels below full scale; a silent part reads -120.
struct Levels
{
    double seconds = 0;
    /// The loudest sample.
    double peak = -120;
    /// Samples at full scale, which were most likely cut off there.
    int clipped = 0;
    /// Over the whole sound.
    double rms = -120;
    /// Weighted as the ear hears, over the whole sound (loudness units, comparable with decibels).
    double loudness = -120;
    /// The same over its loudest 400 ms; a sound shorter than that counts the silence after it.
    double loudestMoment = -120;
    /// How much of the power lies above 5 kHz, in decibels of the whole: the sharpness that tires an ear.
    double highs = -120;
    /// The first and the last 5 ms.
    double head = -120;
    double tail = -120;
    /// The jump from the last sample back to the first, as a loop plays on; the larger of the two sides.
    double seam = -120;
};

Levels Measure(const Engine::SoundSamples& sound);

} // namespace Synth
