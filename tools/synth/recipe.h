#pragma once

#include "tools/synth/instrument.h"
#include "tools/synth/score.h"

namespace Synth
{

/// An instrument that a track describes itself, or the name of a shared one.
struct InstrumentChoice
{
    Instrument chosen;
};

void ReadValue(const Engine::DataNode& node, InstrumentChoice& choice);

struct Track
{
    InstrumentChoice instrument;
    Score notes;
    /// Decibels.
    float level = 0;
    /// From -1 (left) to 1 (right).
    float pan = 0;
    /// The share that is also sent into the room.
    float reverb = 0;
    /// Seconds from each note of a chord to the next.
    float strum = 0;
    /// Decibels by which a note may be softer by chance, as under a player's hand.
    float looseness = 0;

    void Fields(Engine::FieldList& fields);
    void Check() const;
};

/// All that there is to say about one sound.
struct Recipe
{
    static constexpr std::string_view kFolder = "sounds";

    Engine::List<Track> tracks;
    /// Seconds.
    float step = 0.1f;
    /// The share of a step by which every second one comes late.
    float swing = 0;
    /// Seconds in which the reverberation falls by 60 dB.
    float room = 1;
    /// Decibels below full scale of the loudest sample.
    float peak = -6;
    /// A loop is as long as its longest track. The others repeat, and what rings past the end is heard at the start.
    bool loop = false;

    /// Those of the longest track.
    int Steps() const;
    /// When a step begins.
    double SecondsAt(int stepIndex) const;
    bool IsStereo() const;

    void Fields(Engine::FieldList& fields);
    void Check() const;
};

} // namespace Synth
