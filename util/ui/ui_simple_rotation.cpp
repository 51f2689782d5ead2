#include "util/ui/ui_simple_rotation.h"

#include "engine/core/time.h"

#include <cmath>

namespace Quillet::UI
{

void UISimpleRotation::Update()
{
    _rot += Engine::Time::Delta() * _rotationSpeed;
    // Brought back into range however far one frame went, so that the angle never drifts away.
    _rot = std::fmod(_rot, 360.0f);
    if (_rot < 0)
        _rot += 360;
    Transform().SetLocalEuler({0, 0, _rot});
}

} // namespace Quillet::UI
