#pragma once

#include "engine/math/vector.h"
#include "tools/synth/filter.h"

#include <vector>

namespace Synth
{

/// A soft room: delay lines of unrelated lengths that all feed each other.
class Reverb
{
public:
    /// `decaySeconds` is the time in which it falls by 60 dB.
    explicit Reverb(float decaySeconds);

    /// Takes one sample and gives the room's answer, left and right.
    Engine::Vec2 Step(float input);

private:
    struct Line
    {
        std::vector<float> samples;
        float gain = 0;
        Filter walls;
        size_t place = 0;
    };

    std::vector<Line> _lines;
};

} // namespace Synth
