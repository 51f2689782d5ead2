/*
 * Builds one note by adding up the layers of an instrument. For each layer a Tone or a Noise gives
 * one sample per call of Next, and AddLayer shapes it with filter, tremolo, decay and attack
 * before adding it to the shared buffer. NoteSound then fades the end of the sum over the release.
 * The wave sources and decays carry state, so they are made afresh for each layer of each note.
 */
#include "tools/synth/note_sound.h"

#include "engine/core/random.h"
#include "tools/synth/filter.h"
#include "tools/synth/instrument.h"
#include "tools/synth/units.h"

#include <span>

namespace Synth
{
namespace
{

constexpr float kRadiansPerTurn = 2 * Engine::kPi;
/// Where a decay counts as over.
constexpr float kSilence = 1e-6f;

float Sine(double turns)
{
    // Whole turns are dropped while still in double, since a float would lose the phase of a long
    // note.
    return std::sin(kRadiansPerTurn * static_cast<float>(turns - static_cast<double>(static_cast<int64_t>(turns))));
}

/// Rises from 0 to 1 over `frames`, with no corner at either end.
float Ramp(size_t frame, size_t frames)
{
    return frame >= frames ? 1 : glm::smoothstep(0.0f, static_cast<float>(frames), static_cast<float>(frame));
}

/// A value that falls away by the same share in every frame.
class Decay
{
public:
    Decay(float start, float seconds) : _value(start), _factor(DecayOver(1, seconds)) {}

    bool IsOver() const { return std::abs(_value) < kSilence; }
    // Falls before it answers, so the first value is already one frame below the start. A start of
    // 0 is over at once; a time of 0 never falls.
    float Next() { return IsOver() ? 0 : _value *= _factor; }

private:
    float _value;
    float _factor;
};

class Tone
{
public:
    Tone(const Layer& layer, float hertz)
        : _layer(layer),
          _hertz(hertz),
          _fmDepth(layer.fmDepth / kRadiansPerTurn, layer.fmDecay),
          _slideOctaves(layer.slide / 12, layer.slideDecay)
    {
    }

    float Next()
    {
        // A slide of 12 starts an octave up and settles on the layer's pitch.
        const float hertz = _slideOctaves.IsOver() ? _hertz : _hertz * std::exp2(_slideOctaves.Next());
        // The phase is summed rather than computed from the time, so a sliding pitch makes no
        // jumps in the wave.
        _turns += double{hertz} / kRate;
        const double turns = _fmDepth.IsOver() ? _turns : _turns + _fmDepth.Next() * Sine(_turns * _layer.fmRatio);

        float sum = 0;
        float harmonic = 0;
        // Partials from 18000 Hz up are left out, before half the frame rate, where they would
        // fold back as false tones. At 5000 Hz the third sounds and the fourth, at 20000 Hz, does
        // not.
        for (const float strength : _layer.partials)
            if (++harmonic * hertz < kHighestHertz)
                sum += strength * Sine(turns * harmonic);
        return sum;
    }

private:
    const Layer& _layer;
    float _hertz;
    Decay _fmDepth;
    Decay _slideOctaves;
    double _turns = 0;
};

class Noise
{
public:
    // The narrower the band, the less gets through; the gain brings it back to about the level of a tone.
    Noise(float hertz, float sharpness, Engine::RandomGenerator& random)
        : _band(hertz, sharpness),
          _gain(std::sqrt(kRate * sharpness / (2 * hertz))),
          _random(random)
    {
    }

    float Next() { return _gain * _band.BandPass(_random.Range(-1.0f, 1.0f)); }

private:
    Filter _band;
    float _gain;
    Engine::RandomGenerator& _random;
};

template <class Wave>
void AddLayer(const Layer& layer, Wave wave, std::span<float> samples)
{
    const size_t attackFrames = FramesIn(layer.attack);
    Decay level(GainOf(layer.level), layer.decay);
    Filter filter(layer.lowPass);
    // Stopping early also ends the draws of a Noise, so a changed decay can change the random
    // values that later notes of the track get.
    for (size_t i = 0; i < samples.size() && !level.IsOver(); ++i)
    {
        float sample = layer.lowPass > 0 ? filter.LowPass(wave.Next()) : wave.Next();
        if (layer.tremolo > 0)
            sample *= 1 + layer.tremolo * Sine(static_cast<double>(i) * layer.tremoloRate / kRate);
        samples[i] += sample * level.Next() * Ramp(i, attackFrames);
    }
}

} // namespace

std::vector<float> NoteSound(const Instrument& instrument, float hertz, double seconds, Engine::RandomGenerator& random)
{
    std::vector<float> samples(FramesIn(seconds + instrument.release));
    for (const Layer& layer : instrument.layers)
    {
        if (layer.noise > 0)
            AddLayer(layer, Noise(hertz * layer.ratio, layer.noise, random), samples);
        else
            AddLayer(layer, Tone(layer, hertz * layer.ratio), samples);
    }

    // Squared, the release falls quickly at first, as a damped string does.
    const size_t releaseFrames = FramesIn(instrument.release);
    // Counts back from the end: the last sample is multiplied by 0, one halfway through by 0.25.
    for (size_t left = 0; left < releaseFrames; ++left)
        samples[samples.size() - 1 - left] *= Ramp(left, releaseFrames) * Ramp(left, releaseFrames);
    return samples;
}

} // namespace Synth
