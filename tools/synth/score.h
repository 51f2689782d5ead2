#pragma once

#include "engine/assets/fields.h"

namespace Synth
{

/// Notes struck together.
struct Chord
{
    int firstStep = 0;
    int steps = 1;
    std::vector<float> hertz;
    /// Decibels.
    float accent = 0;
};

/// Notes on a grid of equal steps, read from a line such as "C4 - E4+G4! . | x? . x ." or from a list of lines.
/// docs/sound.md has the notation.
struct Score
{
    std::vector<Chord> chords;
    int steps = 0;
};

void ReadValue(const Engine::DataNode& node, Score& score);

} // namespace Synth
