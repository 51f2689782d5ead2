/*
 * Registers seven component types from the ads, core, localize and util namespaces with the
 * `ComponentTypes` it is given, one `Add` for each. It keeps no state; another component joins the
 * list by one more line.
 */
#include "framework/framework_components.h"

#include "engine/scene/component_types.h"
#include "framework/ads/ad_manager.h"
#include "framework/ads/ad_test_ui.h"
#include "framework/core/app.h"
#include "framework/core/loader.h"
#include "framework/core/menu.h"
#include "framework/localize/font_change_listener.h"
#include "framework/ui/simple_loading_view.h"

namespace Quillet
{

void AddFrameworkComponents(Engine::ComponentTypes& types)
{
    types.Add<Ads::AdManager>();
    types.Add<Ads::AdTestUI>();
    types.Add<Core::App>();
    types.Add<Core::Loader>();
    types.Add<Core::Menu>();
    types.Add<Localize::FontChangeListener>();
    types.Add<Util::SimpleLoadingView>();
}

} // namespace Quillet
