#include "util/ui/ui_simple_scaler.h"

#include "engine/core/time.h"
#include "util/math/math_util.h"

namespace Quillet::UI
{

void UISimpleScaler::Update()
{
    if (_scalingDuration <= 0)
        return Transform().SetLocalScale(Engine::Vec3(_maxScale));
    _elapsed = static_cast<float>(Util::MathUtil::Repeat(_elapsed + Engine::Time::Delta(), _scalingDuration));
    const float t = _curve.Evaluate(_elapsed / _scalingDuration);
    Transform().SetLocalScale(Engine::Vec3(_minScale + (_maxScale - _minScale) * t));
}

} // namespace Quillet::UI
