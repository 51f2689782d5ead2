/*
 * Sends a mono signal through sixteen delay lines that feed back into each other. Each Step reads
 * the oldest sample of every line, damps it, adds it to the left or right answer, scatters the
 * echoes and writes them back with the new input.
 */
#include "tools/synth/reverb.h"

#include "tools/synth/units.h"

#include <array>

namespace Synth
{
namespace
{

/// Primes, so that the echoes never fall into step.
constexpr std::array<size_t, 16> kLineFrames{431,  547,  673,  811,  953,  1103, 1259, 1427,
                                             1601, 1783, 1973, 2179, 2393, 2617, 2851, 3109};
/// The walls swallow what is higher.
constexpr float kWallHertz = 5500;
constexpr float kInputShare = 0.2f;

/// Mixes every line evenly into every other and keeps their energy (a Hadamard transform).
void Scatter(std::array<float, kLineFrames.size()>& echoes)
{
    // There is one pass per bit, four for 16 lines, so the count must be a power of two. A lone
    // echo of 1 leaves as plus or minus 0.25 in every line.
    const float scale = std::sqrt(0.5f);
    for (size_t bit = 1; bit < echoes.size(); bit *= 2)
        for (size_t i = 0; i < echoes.size(); ++i)
            if ((i & bit) == 0)
            {
                const float difference = echoes[i] - echoes[i + bit];
                echoes[i] = (echoes[i] + echoes[i + bit]) * scale;
                echoes[i + bit] = difference * scale;
            }
}

} // namespace

Reverb::Reverb(float decaySeconds)
{
    // Each line loses by its own length, so that all fade together: for 1 s, about 0.6 dB a pass
    // in the shortest and 4.2 dB in the longest.
    for (const size_t frames : kLineFrames)
        _lines.push_back({std::vector<float>(frames), DecayOver(frames, decaySeconds), Filter(kWallHertz)});
}

Engine::Vec2 Reverb::Step(float input)
{
    Engine::Vec2 answer(0);
    std::array<float, kLineFrames.size()> echoes{};
    for (size_t i = 0; i < echoes.size(); ++i)
    {
        Line& line = _lines[i];
        echoes[i] = line.gain * line.walls.LowPass(line.samples[line.place]);
        (i % 2 == 0 ? answer.x : answer.y) += echoes[i];
    }
    Scatter(echoes);
    for (size_t i = 0; i < echoes.size(); ++i)
    {
        Line& line = _lines[i];
        // Overwrites the sample just read, so input comes back after the line's full length, 431
        // frames at the earliest.
        line.samples[line.place] = echoes[i] + input * kInputShare;
        if (++line.place == line.samples.size())
            line.place = 0;
    }
    return answer;
}

} // namespace Synth
