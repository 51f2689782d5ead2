#include "game/characters/floating_joystick.h"

#include "engine/canvas/canvas_rect.h"

using namespace Engine;

void FloatingJoystick::OnPointerDown(const PointerEvent& event)
{
    Joystick::OnPointerDown(event);
    if (!background || !baseRect)
        return;

    // The ring's centre, in the touch area's own space, kept a radius away from each side.
    const Rect area = baseRect->LocalRect();
    const Vec2 radius = background->Size() * 0.5f;
    const Vec2 low = area.min + radius;
    const Vec2 high = glm::max(low, area.max - radius);
    const Vec2 local = baseRect->ScreenToLocal(event.position);
    const Vec2 kept = glm::clamp(local, low, high);
    if (kept == local)
        return;
    const Vec2 screen{baseRect->Transform().ToWorld({kept, 0})};
    background->SetAnchoredPosition(ScreenPointToAnchoredPosition(screen));
    OnDrag(event);
}
