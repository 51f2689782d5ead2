#include "util/util_components.h"

#include "engine/scene/component_types.h"

namespace Quillet
{

void AddUtilComponents(Engine::ComponentTypes& types)
{
    // Each component of the library is added here, one line apiece.
    (void)types;
}

} // namespace Quillet
