/*
 * Raises the click on the press itself, after the base button has handled it.
 */
#include "util/ui/fast_button.h"

#include "engine/core/time.h"

namespace Quillet::UI
{

void FastButton::OnPointerDown(const Engine::PointerEvent& event)
{
    Button::OnPointerDown(event);
    const double now = Engine::Time::Real();
    if (!Answers() || now - _sec < kGuardSeconds)
        return;
    // Refused presses leave this unchanged: after a firing at 10.0, 10.3 is dropped and 10.6
    // fires.
    _sec = now;
    Clicked.Raise();
}

} // namespace Quillet::UI
