/*
 * Names the settings for layering, and keeps the graphic in the roster of world graphics in
 * Graphics while it is enabled.
 */
#include "engine/graphics/world_graphic.h"

#include "engine/assets/fields.h"
#include "engine/graphics/graphics.h"

namespace Engine
{

void WorldGraphic::Fields(FieldList& fields)
{
    fields("order", _order);
    fields("onTop", _isOnTop);
}

void WorldGraphic::OnEnable()
{
    Graphics::Instance()._worldGraphics.Join(*this, _seat);
}

void WorldGraphic::OnDisable()
{
    Graphics::Instance()._worldGraphics.Leave(_seat);
}

} // namespace Engine
