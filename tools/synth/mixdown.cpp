/*
 * Renders a recipe to 16-bit samples in a chain whose order matters. Tape sounds the notes of
 * every track into a dry stereo buffer with a mono send beside it, then adds the reverb of the
 * send. The result is folded to mono if no track is panned, cleared of rumble, and either wrapped
 * into a loop or trimmed and faded. Scaling comes last, because the earlier stages can change the
 * peak.
 */
#include "tools/synth/mixdown.h"

#include "engine/core/random.h"
#include "tools/synth/note_sound.h"
#include "tools/synth/recipe.h"
#include "tools/synth/reverb.h"
#include "tools/synth/units.h"

namespace Synth
{
namespace
{

using Engine::Vec2;
/// Left and right.
using Frames = std::vector<Vec2>;

constexpr float kLowestHertz = 25;
/// Decibels below the peak at which an effect's tail is cut.
constexpr float kTailLevel = -60;
constexpr double kFadeOutSeconds = 0.005;

/// The notes as they are played, before the room is added.
class Tape
{
public:
    explicit Tape(const Recipe& recipe) : _recipe(recipe)
    {
        for (const Track& track : recipe.tracks)
            Record(track);
    }

    Frames WithRoom() &&
    {
        Lengthen(_heard.size() + FramesIn(_recipe.room));
        Reverb room(_recipe.room);
        for (size_t i = 0; i < _heard.size(); ++i)
            _heard[i] += room.Step(_sent[i]);
        return std::move(_heard);
    }

private:
    void Record(const Track& track)
    {
        // A generator for each track, so that editing one leaves the others as they were.
        Engine::RandomGenerator random(_seed++);
        // A loop repeats its shorter tracks: 4 steps in a loop of 16 play at offsets 0, 4, 8 and
        // 12. A track needs more than zero steps, or the offset never advances.
        const int end = _recipe.loop ? _recipe.Steps() : track.notes.steps;
        for (int offset = 0; offset < end; offset += track.notes.steps)
            for (const Chord& chord : track.notes.chords)
                Record(track, chord, offset + chord.firstStep, random);
    }

    void Record(const Track& track, const Chord& chord, int step, Engine::RandomGenerator& random)
    {
        double start = _recipe.SecondsAt(step);
        // Measured between two step times, so swing changes the length too: with step 0.1 and
        // swing 0.5, a one-step note lasts 0.15 s on an even step and 0.05 s on an odd one.
        const double seconds = _recipe.SecondsAt(step + chord.steps) - start;
        for (const float hertz : chord.hertz)
        {
            // Drawn in a statement of its own, since NoteSound may draw from the same generator
            // and C++ does not fix the order in which arguments are evaluated.
            const float gain = GainOf(track.level + chord.accent - random.Range(0.0f, track.looseness));
            Add(NoteSound(track.instrument.chosen, hertz, seconds, random), FramesIn(start), gain, track);
            start += track.strum;
        }
    }

    void Add(const std::vector<float>& note, size_t start, float gain, const Track& track)
    {
        // The squares add up to 2, so the power stays equal across the pan: 0 gives 1 and 1, while
        // 1 gives 0 and about 1.41.
        const Vec2 sides(std::sqrt(1 - track.pan), std::sqrt(1 + track.pan));
        Lengthen(start + note.size());
        for (size_t i = 0; i < note.size(); ++i)
        {
            _heard[start + i] += note[i] * gain * sides;
            _sent[start + i] += note[i] * gain * track.reverb;
        }
    }

    // Never shrinks, and keeps both buffers equally long, as the loop in WithRoom needs.
    void Lengthen(size_t frames)
    {
        _heard.resize(std::max(frames, _heard.size()), Vec2(0));
        _sent.resize(_heard.size());
    }

    const Recipe& _recipe;
    Frames _heard;
    std::vector<float> _sent;
    uint32_t _seed = 1;
};

float Height(Vec2 frame)
{
    return std::max(std::abs(frame.x), std::abs(frame.y));
}

float Peak(const Frames& frames)
{
    return Height(std::ranges::max(frames, {}, Height));
}

void MakeMono(Frames& frames)
{
    for (Vec2& frame : frames)
        frame = Vec2((frame.x + frame.y) / 2);
}

void RemoveRumble(Frames& frames)
{
    Filter left(kLowestHertz);
    Filter right(kLowestHertz);
    for (Vec2& frame : frames)
        frame = {left.HighPass(frame.x), right.HighPass(frame.y)};
}

/// All that came before is linear, so this gives exactly what playing the piece over and over would.
void WrapTail(Frames& frames, size_t length)
{
    // The modulo also folds tails longer than the loop: with a length of 100, frames 150 and 250
    // both land on 50.
    for (size_t i = length; i < frames.size(); ++i)
        frames[i % length] += frames[i];
    frames.resize(length, Vec2(0));
}

void TrimTail(Frames& frames)
{
    const float quiet = Peak(frames) * GainOf(kTailLevel);
    // Ends even in silence: the threshold is then 0, and no height is below it.
    while (Height(frames.back()) < quiet)
        frames.pop_back();
    const size_t fade = std::min(FramesIn(kFadeOutSeconds), frames.size());
    for (size_t left = 0; left < fade; ++left)
        frames[frames.size() - 1 - left] *= static_cast<float>(left) / static_cast<float>(fade);
}

Engine::SoundSamples Quantised(const Frames& frames, int channels, float peakDecibels)
{
    const float peak = Peak(frames);
    if (!(peak > GainOf(-120)))
        throw Engine::Error("nothing can be heard");
    // For a peak of 2 and a level of -6 dB the scale is about 8211, so the loudest sample becomes
    // 16422. Recipe::Check keeps the level at -1 or lower, within 16 bits.
    const float scale = GainOf(peakDecibels) * INT16_MAX / peak;

    Engine::SoundSamples samples{.rate = kRate, .channels = channels};
    samples.values.reserve(frames.size() * channels);
    for (const Vec2 frame : frames)
        for (int channel = 0; channel < channels; ++channel)
            samples.values.push_back(static_cast<int16_t>(std::lround(frame[channel] * scale)));
    return samples;
}

} // namespace

Engine::SoundSamples Mixdown(const Recipe& recipe)
{
    Frames frames = Tape(recipe).WithRoom();
    if (!recipe.IsStereo())
        MakeMono(frames);
    RemoveRumble(frames);
    if (recipe.loop)
        WrapTail(frames, FramesIn(recipe.SecondsAt(recipe.Steps())));
    else
        TrimTail(frames);
    return Quantised(frames, recipe.IsStereo() ? 2 : 1, recipe.peak);
}

} // namespace Synth
