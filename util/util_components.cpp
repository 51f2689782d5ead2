#include "util/util_components.h"

#include "engine/scene/component_types.h"
#include "util/diagnostics/frame_helper_setup.h"
#include "util/transform/camera_controller.h"
#include "util/transform/simple_rotation.h"
#include "util/transform/simple_transform_info.h"
#include "util/transform/simple_transformer.h"
#include "util/transform/simple_transformer2.h"
#include "util/ui/currency_effector.h"
#include "util/ui/currency_particle.h"
#include "util/ui/fast_button.h"
#include "util/ui/safe_area_fitter.h"
#include "util/ui/showroom_currency_hud.h"
#include "util/ui/snap_scroll_view.h"
#include "util/ui/sprite_animator.h"
#include "util/ui/sprite_flip.h"
#include "util/ui/ui_gradient.h"
#include "util/ui/ui_mono.h"
#include "util/ui/ui_particle.h"
#include "util/ui/ui_simple_rect_match_scaler.h"
#include "util/ui/ui_simple_rotation.h"
#include "util/ui/ui_simple_scaler.h"

namespace Quillet
{

void AddUtilComponents(Engine::ComponentTypes& types)
{
    // Each component of the library is added here, one line apiece.
    types.Add<Util::SimpleTF::SimpleTransformInfo, Util::SimpleTF::SimpleTransformer2,
              Util::SimpleTF::SimpleTransformer>();
    types.Add<Util::SimpleCC::CameraInfo, Util::SimpleCC::CameraController>();
    types.Add<Util::SimpleRotation, Util::SpriteImport, Util::SpriteAnimator, Util::FrameHelperSetup>();
    types.Add<UI::CurrencyParticle, UI::CurrencyEffector, UI::ShowroomCurrencyHUD>();
    types.Add<UI::SnapScrollView, UI::FastButton, UI::UISimpleRectMatchScaler, UI::UISimpleRotation, UI::UISimpleScaler,
              UI::UIMono>();
    types.Add<UI::Util::UIParticle, UI::Util::SafeAreaFitter, UI::Util::UIGradient, UI::Util::SpriteFlip>();
}

} // namespace Quillet
