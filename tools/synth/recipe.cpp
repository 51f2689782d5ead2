/*
 * Maps the fields of a recipe onto Track and Recipe, limits their values, and answers what the
 * mixdown asks about length, timing and channels. The checks also secure what the arithmetic
 * relies on, such as tracks that have steps.
 */
#include "tools/synth/recipe.h"

#include "engine/assets/resources.h"
#include "tools/synth/require_range.h"

namespace Synth
{
namespace
{

constexpr double kLongestSeconds = 600;

} // namespace

using Engine::Require;

void ReadValue(const Engine::DataNode& node, InstrumentChoice& choice)
{
    // Text names a shared instrument, which is copied into the choice; anything else is read as an
    // instrument written in place.
    choice.chosen = node.IsText() ? *Engine::Read<Engine::Asset<Instrument>>(node) : Engine::Read<Instrument>(node);
}

void Track::Fields(Engine::FieldList& fields)
{
    fields("instrument", instrument);
    fields("notes", notes);
    fields("level", level);
    fields("pan", pan);
    fields("reverb", reverb);
    fields("strum", strum);
    fields("looseness", looseness);
}

void Track::Check() const
{
    Require(!instrument.chosen.layers.IsEmpty(), "instrument", "is missing");
    Require(!notes.chords.empty(), "notes", "must hold at least one note");
    RequireRange("level", level, -80, 20);
    RequireRange("pan", pan, -1, 1);
    RequireRange("reverb", reverb, 0, 1);
    RequireRange("strum", strum, 0, 1);
    RequireRange("looseness", looseness, 0, 20);
}

int Recipe::Steps() const
{
    int steps = 0;
    for (const Track& track : tracks)
        steps = std::max(steps, track.notes.steps);
    return steps;
}

double Recipe::SecondsAt(int stepIndex) const
{
    // Only odd steps come late: with step 0.1 and swing 0.5, step 3 begins at 0.35 s and step 4 at
    // 0.4 s.
    return (stepIndex + (stepIndex % 2 == 1 ? double{swing} : 0)) * step;
}

bool Recipe::IsStereo() const
{
    return std::ranges::any_of(tracks, [](const Track& track) { return track.pan != 0; });
}

void Recipe::Fields(Engine::FieldList& fields)
{
    fields("tracks", tracks);
    fields("step", step);
    fields("swing", swing);
    fields("room", room);
    fields("peak", peak);
    fields("loop", loop);
}

void Recipe::Check() const
{
    Require(!tracks.IsEmpty(), "tracks", "must hold at least one");
    RequireRange("step", step, 0.001f, 10);
    RequireRange("swing", swing, 0, 0.5f);
    RequireRange("room", room, 0.1f, 10);
    RequireRange("peak", peak, -60, -1);
    Require(SecondsAt(Steps()) <= kLongestSeconds, "tracks", "must not last longer than ten minutes");
    // The remainder needs every track to have steps, which Track::Check secures by asking for a
    // note. In a loop of 16 steps, tracks of 8 or 4 fit and one of 6 does not.
    for (int i = 0; i < tracks.Count(); ++i)
        Require(!loop || Steps() % tracks[i].notes.steps == 0, fmt::format("tracks[{}].notes", i),
                fmt::format("{} steps do not go evenly into the loop's {}", tracks[i].notes.steps, Steps()));
}

} // namespace Synth
