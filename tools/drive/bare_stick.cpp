#include "tools/drive/bare_stick.h"

#include "engine/canvas/canvas_graphic.h"
#include "engine/canvas/canvas_system.h"
#include "engine/device/screen.h"
#include "game/characters/joystick.h"
#include "game/core/singletons.h"

namespace Drive
{
namespace
{

using namespace Engine;

/// Pixels between the points tried.
constexpr float kStep = 20;

/// Whether a finger put down at `screenPoint` (from the bottom left, as the interface counts) reaches the stick.
bool IsStickAt(const Joystick& stick, Vec2 screenPoint)
{
    const Ref<CanvasGraphic> hit = CanvasSystem::Raycast(screenPoint);
    if (!hit)
        return false;
    for (const Object* up = &hit->Owner(); up; up = up->Parent().Get())
        if (up == &stick.Owner())
            return true;
    return false;
}

} // namespace

Vec2 BareStickPoint(Vec2 preferred)
{
    const Joystick* stick = Singletons::Joystick.Get();
    if (!stick)
        return preferred;
    const float height = static_cast<float>(Screen::Size().y);
    for (float y = preferred.y; y >= 0; y -= kStep)
        if (IsStickAt(*stick, {preferred.x, height - y}))
            return {preferred.x, y};
    return preferred;
}

} // namespace Drive
