#pragma once

#include "engine/math/vector.h"

namespace Drive
{

/// Where a thumb put down reaches the stick: `preferred` (pixels from the top left) if nothing covers the stick
/// there, or else the nearest such point straight above it, as a person reaches past a panel that covers the lower
/// screen. `preferred` itself when there is no such point.
Engine::Vec2 BareStickPoint(Engine::Vec2 preferred);

} // namespace Drive
