#pragma once

#include "engine/assets/fields.h"

namespace Synth
{

/// One strand of an instrument's sound: a tone, or a band of noise. Times are seconds and levels decibels; a decay is
/// the time in which something falls by 60 dB, or 0 for never.
struct Layer
{
    /// The frequency, as a multiple of the note's.
    float ratio = 1;
    float level = 0;
    float attack = 0.003f;
    float decay = 0;
    /// The strengths of the harmonics, from the first up.
    Engine::List<float> partials{1};
    /// Above 0, the layer is noise round its frequency: 0.5 is a hiss, 20 nearly a whistle.
    float noise = 0;
    /// Hertz; 0 for no filter.
    float lowPass = 0;

    /// A second sine bends the tone's phase by up to `fmDepth` radians, which makes it bright or bell-like.
    float fmRatio = 1;
    float fmDepth = 0;
    float fmDecay = 0;

    /// The tone starts this many semitones off and glides home.
    float slide = 0;
    float slideDecay = 0.1f;

    /// The level wavers by this share, `tremoloRate` times a second.
    float tremolo = 0;
    float tremoloRate = 5;

    void Fields(Engine::FieldList& fields);
    void Check() const;
};

struct Instrument
{
    static constexpr std::string_view kFolder = "sounds/instruments";

    Engine::List<Layer> layers;
    /// Seconds from the end of a note to silence.
    float release = 0.05f;

    void Fields(Engine::FieldList& fields);
    void Check() const;
};

} // namespace Synth
