#pragma once

namespace Engine
{

class ComponentTypes;

/// Lets scene data name the engine's own components.
void AddEngineComponents(ComponentTypes& types);

} // namespace Engine
