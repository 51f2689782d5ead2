#include "engine/engine_components.h"

#include "engine/scene/component_types.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"

namespace Engine
{

void AddEngineComponents(ComponentTypes& types)
{
    types.Add<Component>();
    types.Add<BoxTrigger, CapsuleCollider>();
}

} // namespace Engine
