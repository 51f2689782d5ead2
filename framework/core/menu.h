#pragma once

#include "engine/scene/component.h"

namespace Quillet::Core
{

/// Marks an object of the scene data as a menu; it holds nothing and does nothing.
class Menu final : public Engine::Component
{
};

} // namespace Quillet::Core
