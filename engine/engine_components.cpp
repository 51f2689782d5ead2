#include "engine/engine_components.h"

#include "engine/scene/component_types.h"

namespace Engine
{

void AddEngineComponents(ComponentTypes& types)
{
    types.Add<Component>();
}

} // namespace Engine
