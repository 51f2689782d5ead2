#include "engine/engine_components.h"

#include "engine/scene/component_types.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"

namespace Engine
{

void AddEngineComponents(ComponentTypes& types)
{
    types.Add<Component>();
    types.Add<SoundListener, SoundSource>();
}

} // namespace Engine
