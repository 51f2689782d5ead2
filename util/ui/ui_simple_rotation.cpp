#include "util/ui/ui_simple_rotation.h"

#include "engine/core/time.h"
#include "util/math/math_util.h"

namespace Quillet::UI
{
namespace
{

constexpr double kTurn = 360;

} // namespace

void UISimpleRotation::Update()
{
    // Brought back into range however far one frame went, so that the angle never drifts away.
    _rot = static_cast<float>(Util::MathUtil::Repeat(_rot + (Engine::Time::Delta() * _rotationSpeed), kTurn));
    Transform().SetLocalEuler({0, 0, _rot});
}

} // namespace Quillet::UI
