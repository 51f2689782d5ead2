/*
 * Turns the safe area into anchors, as fractions of the screen size, at the start and whenever the
 * check in each late update finds the area changed.
 */
#include "util/ui/safe_area_fitter.h"

#include "engine/canvas/canvas_rect.h"
#include "engine/device/screen.h"

namespace Quillet::UI::Util
{

void SafeAreaFitter::Awake()
{
    _rectTransform = Owner().Get<Engine::CanvasRect>();
    OnChange();
}

void SafeAreaFitter::OnChange()
{
    if (!_rectTransform)
        return;
    const Engine::Rect safe = Engine::Screen::SafeArea();
    if (safe.min == _lastSafeArea.min && safe.max == _lastSafeArea.max)
        return;
    _lastSafeArea = safe;
    const Engine::Vec2 screen(Engine::Screen::Size());
    const auto has = [this](AreaType edge) { return (static_cast<int>(_type) & static_cast<int>(edge)) != 0; };
    // An edge without its flag goes to the screen's border, 0 or 1. With Vertical on a 1000 by
    // 2000 screen, safe from y 100 to 1900, the anchors span 0 to 1 in x and 0.05 to 0.95 in y.
    _rectTransform->SetAnchors(
        {.min = {has(AreaType::Left) ? safe.min.x / screen.x : 0, has(AreaType::Bottom) ? safe.min.y / screen.y : 0},
         .max = {has(AreaType::Right) ? safe.max.x / screen.x : 1, has(AreaType::Top) ? safe.max.y / screen.y : 1}});
}

} // namespace Quillet::UI::Util
