#include "framework/framework_components.h"

#include "engine/scene/component_types.h"
#include "framework/core/app.h"

namespace Quillet
{

void AddFrameworkComponents(Engine::ComponentTypes& types)
{
    types.Add<Core::App>();
}

} // namespace Quillet
