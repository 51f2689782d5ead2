#pragma once

#include "engine/device/sound_output.h"

namespace Synth
{

struct Recipe;

/// Plays a recipe. The same recipe always gives the same samples. Throws if nothing can be heard.
Engine::SoundSamples Mixdown(const Recipe& recipe);

} // namespace Synth
