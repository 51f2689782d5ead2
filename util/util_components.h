#pragma once

namespace Engine
{
class ComponentTypes;
}

namespace Quillet
{

/// Lets scene data name the components of the general library and the interface kit.
void AddUtilComponents(Engine::ComponentTypes& types);

} // namespace Quillet
