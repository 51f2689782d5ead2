/*
 * Throws List's index error outside the template, so that the header needs neither fmt nor Error.
 */
#include "engine/core/list.h"

#include "engine/core/error.h"

#include <fmt/core.h>

namespace Engine
{

void ThrowOutOfRange(int index, int count)
{
    throw Error(fmt::format("index {} is outside a list of {}", index, count));
}

} // namespace Engine
