/*
 * Parses score notation into chords on a grid of steps. ScoreReader splits a line at white space
 * and takes each word as a bar sign, a hold, a rest or a chord to strike; all but the bar sign
 * advance the grid by one step. Bad input is reported against the line it stands on.
 */
#include "tools/synth/score.h"

#include <fmt/core.h>

#include <cmath>
#include <sstream>

namespace Synth
{
namespace
{

using Engine::DataNode;

constexpr float kAccentDecibels = 3;
constexpr float kGhostDecibels = -6;
constexpr float kHertzOfA4 = 440;
/// Each letter at its distance in semitones from C.
constexpr std::string_view kScale = "C D EF G A B";

std::optional<float> HertzOf(std::string_view note)
{
    if (note == "x")
        return kHertzOfA4;
    if (note.size() < 2 || kScale.find(note.front()) == kScale.npos || note.back() < '0' || note.back() > '8')
        return std::nullopt;
    const std::string_view sign = note.substr(1, note.size() - 2);
    if (!sign.empty() && sign != "#" && sign != "b")
        return std::nullopt;

    // F#3 gives -4 for the letter, -12 for the octave and +1 for the sharp: -15 semitones, about
    // 185 Hz.
    const int aboveA = static_cast<int>(kScale.find(note.front())) - static_cast<int>(kScale.find('A'));
    const int semitones = 12 * (note.back() - '4') + aboveA + (sign == "#") - (sign == "b");
    return kHertzOfA4 * std::exp2(static_cast<float>(semitones) / 12);
}

class ScoreReader
{
public:
    explicit ScoreReader(Score& score) : _score(score) {}

    void ReadLine(const DataNode& line)
    {
        std::istringstream words(line.AsText());
        for (std::string word; words >> word;)
        {
            if (word == "|")
                EndBar(line);
            else
                ReadStep(line, word);
        }
    }

private:
    void ReadStep(const DataNode& line, const std::string& word)
    {
        if (word == "-")
            Hold(line);
        else if (word != ".")
            Strike(line, word);
        ++_score.steps;
    }

    void Hold(const DataNode& line)
    {
        // The last chord must end exactly at this step: "C4 - -" lasts three steps, while "C4 . -"
        // fails because of the rest.
        if (_score.chords.empty() || _score.chords.back().firstStep + _score.chords.back().steps != _score.steps)
            line.Fail("\"-\" has no note to hold");
        ++_score.chords.back().steps;
    }

    void Strike(const DataNode& line, std::string word)
    {
        Chord chord{.firstStep = _score.steps};
        // Marks add up and apply to the whole chord, so "E4+G4!!" is 6 dB louder. One character is
        // always left, so a lone "!" fails as a note.
        for (; word.size() > 1 && (word.back() == '!' || word.back() == '?'); word.pop_back())
            chord.accent += word.back() == '!' ? kAccentDecibels : kGhostDecibels;

        // With the added "+", getline returns an empty note for a stray one, as in "C4+", which
        // then fails instead of passing unseen.
        std::istringstream notes(word + '+');
        for (std::string note; std::getline(notes, note, '+');)
        {
            const std::optional<float> hertz = HertzOf(note);
            if (!hertz)
                line.Fail(fmt::format("expected a note such as C4, F#3 or Bb5, found \"{}\"", note));
            chord.hertz.push_back(*hertz);
        }
        _score.chords.push_back(std::move(chord));
    }

    void EndBar(const DataNode& line)
    {
        // The first bar sign sets the length that later ones must match; steps after the last sign
        // are not measured.
        const int steps = _score.steps - std::exchange(_barStart, _score.steps);
        if (++_bars == 1)
            _stepsInBar = steps;
        else if (steps != _stepsInBar)
            line.Fail(fmt::format("bar {} has {} steps, but the first has {}", _bars, steps, _stepsInBar));
    }

    Score& _score;
    int _bars = 0;
    int _barStart = 0;
    int _stepsInBar = 0;
};

} // namespace

void ReadValue(const DataNode& node, Score& score)
{
    // One reader serves every line, so holds and bars carry on from one line to the next.
    ScoreReader reader(score);
    for (const DataNode& line : node.IsList() ? node.Items() : std::vector{node})
        reader.ReadLine(line);
}

} // namespace Synth
