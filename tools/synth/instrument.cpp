/*
 * Ties the members of layers and instruments to their names in the data, and sets the range that
 * each value must keep to. Each `Check` covers the values of its own type.
 */
#include "tools/synth/instrument.h"

#include "tools/synth/require_range.h"

namespace Synth
{

void Layer::Fields(Engine::FieldList& fields)
{
    fields("ratio", ratio);
    fields("level", level);
    fields("attack", attack);
    fields("decay", decay);
    fields("partials", partials);
    fields("noise", noise);
    fields("lowPass", lowPass);
    fields("fmRatio", fmRatio);
    fields("fmDepth", fmDepth);
    fields("fmDecay", fmDecay);
    fields("slide", slide);
    fields("slideDecay", slideDecay);
    fields("tremolo", tremolo);
    fields("tremoloRate", tremoloRate);
}

void Layer::Check() const
{
    // The least ratio is above 0, so a layer cannot end up with a frequency of zero.
    RequireRange("ratio", ratio, 0.01f, 100);
    RequireRange("level", level, -80, 20);
    RequireRange("attack", attack, 0.001f, 10);
    RequireRange("decay", decay, 0, 60);
    // Strengths may be negative, which turns that harmonic upside down. An empty list passes.
    for (const float strength : partials)
        RequireRange("partials", strength, -1, 1);
    RequireRange("noise", noise, 0, 100);
    // 0 has to stay allowed, as it stands for no filter.
    RequireRange("lowPass", lowPass, 0, 18000);
    RequireRange("fmRatio", fmRatio, 0, 20);
    RequireRange("fmDepth", fmDepth, 0, 20);
    RequireRange("fmDecay", fmDecay, 0, 60);
    // 48 semitones are four octaves, a factor of 16 in frequency either way.
    RequireRange("slide", slide, -48, 48);
    RequireRange("slideDecay", slideDecay, 0, 60);
    RequireRange("tremolo", tremolo, 0, 1);
    RequireRange("tremoloRate", tremoloRate, 0, 200);
}

void Instrument::Fields(Engine::FieldList& fields)
{
    fields("layers", layers);
    fields("release", release);
}

void Instrument::Check() const
{
    Engine::Require(!layers.IsEmpty(), "layers", "must hold at least one");
    RequireRange("release", release, 0.005f, 10);
}

} // namespace Synth
