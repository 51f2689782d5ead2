#pragma once

namespace Engine
{
class ComponentTypes;
}

namespace Quillet
{

/// Lets scene data name the framework's components.
void AddFrameworkComponents(Engine::ComponentTypes& types);

} // namespace Quillet
