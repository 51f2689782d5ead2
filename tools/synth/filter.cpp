#include "tools/synth/filter.h"

#include "engine/math/vector.h"
#include "tools/synth/units.h"

#include <algorithm>

namespace Synth
{
namespace
{

/// Keeps a fading filter away from subnormal numbers, which are very slow.
constexpr float kInaudible = 1e-18f;

} // namespace

Filter::Filter(float hertz, float sharpness)
    : _speed(std::tan(Engine::kPi * std::min(hertz, kHighestHertz) / kRate)),
      _damping(1 / sharpness)
{
}

// Two trapezoidal integrators in a loop, which is stable at any frequency.
Filter::Outputs Filter::Step(float input)
{
    const float high = (input + kInaudible - (_damping + _speed) * _band - _low) / (1 + _speed * (_damping + _speed));
    const float band = _speed * high + _band;
    const float low = _speed * band + _low;
    _band = band + _speed * high + kInaudible;
    _low = low + _speed * band;
    return {low, band, high};
}

} // namespace Synth
