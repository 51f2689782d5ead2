#pragma once

#include <vector>

namespace Engine
{
class RandomGenerator;
}

namespace Synth
{

struct Instrument;

/// The samples of one note that is held for `seconds`, and of its release. They begin and end at zero.
std::vector<float> NoteSound(const Instrument& instrument, float hertz, double seconds,
                             Engine::RandomGenerator& random);

} // namespace Synth
