/*
 * Measures a sound of interleaved 16-bit samples. One pass per channel gathers the peak, the
 * clipped samples, the plain power, the power of the highs and the power weighted for the ear. The
 * weighted power is then summed up along the sound, which gives the overall loudness and the
 * loudest moment by subtraction. The two ends and the jump between them are measured last, and a
 * sound without a whole frame returns the default levels.
 */
#include "tools/synth/levels.h"

#include "engine/math/vector.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace Synth
{
namespace
{

constexpr double kFullScale = 32768;
constexpr double kMomentSeconds = 0.4;
constexpr double kEdgeSeconds = 0.005;
constexpr double kHighsHertz = 5000;
/// Weighted power reads this much below the plain power of a 1 kHz tone.
constexpr double kLoudnessOffset = -0.691;

double Decibels(double power)
{
    // Takes a power, hence 10 and not 20. Silence would give minus infinity, so the scale stops at
    // -120.
    return power > 1e-12 ? 10 * std::log10(power) : -120;
}

/// A two-pole filter by its coefficients, as the bilinear transform gives them.
class Biquad
{
public:
    Biquad(double b0, double b1, double b2, double a1, double a2) : _b0(b0), _b1(b1), _b2(b2), _a1(a1), _a2(a2) {}

    double Step(double input)
    {
        const double output = _b0 * input + _z1;
        // `_z1` needs the old `_z2`, so it has to be updated first.
        _z1 = _b1 * input - _a1 * output + _z2;
        _z2 = _b2 * input - _a2 * output;
        return output;
    }

private:
    double _b0, _b1, _b2, _a1, _a2;
    double _z1 = 0;
    double _z2 = 0;
};

Biquad HighPass(double hertz, double sharpness, int rate)
{
    const double k = std::tan(Engine::kPi * hertz / rate);
    const double a0 = 1 + k / sharpness + k * k;
    // Dividing by `a0` lets `Step` do without it. The input factors 1, -2 and 1 add up to zero, so
    // a constant offset dies away.
    return {1 / a0, -2 / a0, 1 / a0, 2 * (k * k - 1) / a0, (1 - k / sharpness + k * k) / a0};
}

/// The ear's weighting: a gentle lift of about 4 dB above 2 kHz, and nothing of the lowest bass.
class EarWeighting
{
public:
    explicit EarWeighting(int rate) : _shelf(Shelf(rate)), _low(HighPass(38.135, 0.50033, rate)) {}

    double Step(double input) { return _low.Step(_shelf.Step(input)); }

private:
    static Biquad Shelf(int rate)
    {
        const double k = std::tan(Engine::kPi * 1681.974 / rate);
        const double sharpness = 0.70718;
        // About 1.585 as a factor. The shelf leaves the lowest frequencies at 1 and reaches this
        // at the very top.
        const double high = std::pow(10, 3.99984 / 20);
        const double band = std::pow(high, 0.49967);
        const double a0 = 1 + k / sharpness + k * k;
        return {(high + band * k / sharpness + k * k) / a0, 2 * (k * k - high) / a0,
                (high - band * k / sharpness + k * k) / a0, 2 * (k * k - 1) / a0, (1 - k / sharpness + k * k) / a0};
    }

    Biquad _shelf;
    Biquad _low;
};

} // namespace

Levels Measure(const Engine::SoundSamples& sound)
{
    Levels levels;
    const int channels = std::max(sound.channels, 1);
    // Whole frames only; values left over at the end belong to none.
    const size_t frames = sound.values.size() / channels;
    if (frames == 0)
        return levels;
    levels.seconds = static_cast<double>(frames) / sound.rate;
    const auto at = [&](size_t frame, int channel) { return sound.values[frame * channels + channel] / kFullScale; };

    // A mono sound is heard from both sides.
    const double sides = channels == 1 ? 2 : 1;
    // One entry more than there are frames, with 0 in front: once summed, `weighted[b] -
    // weighted[a]` is the power of frames a to b - 1.
    std::vector<double> weighted(frames + 1, 0.0); // summed up to each frame
    double power = 0;
    double highPower = 0;
    double peak = 0;
    for (int channel = 0; channel < channels; ++channel)
    {
        // The filters remember past samples, so each channel gets fresh ones.
        EarWeighting ear(sound.rate);
        // Two filters in a row fall by 24 dB an octave, and these two sharpnesses together leave
        // no bump at the corner.
        Biquad highs1 = HighPass(kHighsHertz, 0.541, sound.rate);
        Biquad highs2 = HighPass(kHighsHertz, 1.307, sound.rate);
        for (size_t i = 0; i < frames; ++i)
        {
            const double value = at(i, channel);
            const int16_t raw = sound.values[i * channels + channel];
            // Counts samples, not frames: a stereo frame at the limit on both sides adds two.
            levels.clipped += raw >= INT16_MAX || raw <= -INT16_MAX;
            peak = std::max(peak, std::abs(value));
            power += value * value;
            const double high = highs2.Step(highs1.Step(value));
            highPower += high * high;
            const double heard = ear.Step(value);
            weighted[i + 1] += heard * heard * sides;
        }
    }
    // Has to wait until every channel has been added.
    for (size_t i = 1; i <= frames; ++i)
        weighted[i] += weighted[i - 1];

    levels.peak = 20 * std::log10(std::max(peak, 1e-6));
    levels.rms = Decibels(power / static_cast<double>(sound.values.size()));
    // The highs are relative to the whole sound's power, which must not be zero here.
    levels.highs = power > 0 ? Decibels(highPower / power) : -120;
    levels.loudness = kLoudnessOffset + Decibels(weighted[frames] / static_cast<double>(frames));

    const size_t moment = std::max<size_t>(1, std::lround(kMomentSeconds * sound.rate));
    double loudest = 0;
    // At 48000 frames a second the window is 19200 frames and moves on by 480. A shorter sound
    // gets one window, all of it.
    for (size_t end = std::min(moment, frames); end <= frames; end += std::max<size_t>(1, moment / 40))
        loudest = std::max(loudest, weighted[end] - weighted[end - std::min(moment, end)]);
    // The steps may miss the very end, so the last window is taken by itself.
    loudest = std::max(loudest, weighted[frames] - weighted[frames - std::min(moment, frames)]);
    // Divides by the full window even when the sound is shorter: one of 0.1 s reads about 6 dB
    // below its own average.
    levels.loudestMoment = kLoudnessOffset + Decibels(loudest / static_cast<double>(moment));

    // At least one frame and no more than there are, so both ends stay within the sound; in a very
    // short one they overlap.
    const size_t edge = std::clamp<size_t>(std::lround(kEdgeSeconds * sound.rate), 1, frames);
    const auto rmsOf = [&](size_t first) {
        double sum = 0;
        for (size_t i = first; i < first + edge; ++i)
            for (int channel = 0; channel < channels; ++channel)
                sum += at(i, channel) * at(i, channel);
        return Decibels(sum / static_cast<double>(edge * channels));
    };
    levels.head = rmsOf(0);
    levels.tail = rmsOf(frames - edge);

    // The largest jump in any channel from the last sample back to the first, as heard when the
    // sound loops.
    double seam = 0;
    for (int channel = 0; channel < channels; ++channel)
        seam = std::max(seam, std::abs(at(frames - 1, channel) - at(0, channel)));
    levels.seam = 20 * std::log10(std::max(seam, 1e-6));
    return levels;
}

} // namespace Synth
