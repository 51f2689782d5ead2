/*
 * Refuses a number outside its limits, which are themselves allowed; NaN fails both comparisons
 * and is refused too.
 */
#pragma once

#include "engine/assets/fields.h"

#include <fmt/core.h>

namespace Synth
{

inline void RequireRange(std::string_view field, float value, float lowest, float highest)
{
    Engine::Require(value >= lowest && value <= highest, field, fmt::format("must be from {} to {}", lowest, highest));
}

} // namespace Synth
