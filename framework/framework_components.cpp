#include "framework/framework_components.h"

#include "engine/scene/component_types.h"
#include "framework/core/app.h"
#include "framework/localize/font_change_listener.h"

namespace Quillet
{

void AddFrameworkComponents(Engine::ComponentTypes& types)
{
    types.Add<Core::App>();
    types.Add<Localize::FontChangeListener>();
}

} // namespace Quillet
