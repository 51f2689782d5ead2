/*
 * Names and checks the settings of the light, and keeps the component in the roster of suns in
 * Graphics while it is enabled.
 */
#include "engine/graphics/sun.h"

#include "engine/assets/fields.h"
#include "engine/graphics/graphics.h"

namespace Engine
{

void Sun::Fields(FieldList& fields)
{
    fields("direction", _light.direction);
    fields("color", _light.color);
    fields("strength", _light.strength);
    fields("sky", _light.sky);
    fields("ground", _light.ground);
    fields("ambient", _light.ambient);
}

void Sun::Check() const
{
    // Any length will do, as only the normalized height counts; a level direction, with y at 0, is
    // refused.
    Require(Normalized(_light.direction).y > 0, "direction", "must point up, towards the sun");
    Require(_light.strength >= 0, "strength", "must not be negative");
    Require(_light.ambient >= 0, "ambient", "must not be negative");
}

void Sun::OnEnable()
{
    Graphics::Instance()._suns.Join(*this, _seat);
}

void Sun::OnDisable()
{
    Graphics::Instance()._suns.Leave(_seat);
}

} // namespace Engine
