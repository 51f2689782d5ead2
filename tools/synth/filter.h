#pragma once

namespace Synth
{

/// A resonant filter that falls by 12 dB an octave. Each step feeds it one sample and gives one of its outputs.
class Filter
{
public:
    /// The sharpness at which the corner has no bump.
    static constexpr float kFlat = 0.707f;

    explicit Filter(float hertz, float sharpness = kFlat);

    float LowPass(float input) { return Step(input).low; }
    float HighPass(float input) { return Step(input).high; }
    /// Lets the filter's own frequency through at full level.
    float BandPass(float input) { return Step(input).band * _damping; }

private:
    struct Outputs
    {
        float low;
        float band;
        float high;
    };

    Outputs Step(float input);

    float _speed;
    float _damping;
    float _band = 0;
    float _low = 0;
};

} // namespace Synth
