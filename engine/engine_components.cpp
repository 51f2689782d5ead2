#include "engine/engine_components.h"

#include "engine/navigation/nav_agent.h"
#include "engine/navigation/nav_floor.h"
#include "engine/navigation/nav_obstacle.h"
#include "engine/navigation/nav_surface.h"
#include "engine/scene/component_types.h"

namespace Engine
{

void AddEngineComponents(ComponentTypes& types)
{
    types.Add<Component>();
    types.Add<NavAgent, NavFloor, NavObstacle, NavSurface>();
}

} // namespace Engine
