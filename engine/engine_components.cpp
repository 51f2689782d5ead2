#include "engine/engine_components.h"

#include "engine/canvas/canvas_components.h"
#include "engine/scene/component_types.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"

namespace Engine
{

void AddEngineComponents(ComponentTypes& types)
{
    types.Add<Component>();
    AddCanvasComponents(types);
    types.Add<BoxTrigger, CapsuleCollider>();
}

} // namespace Engine
