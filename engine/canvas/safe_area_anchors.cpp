/*
 * Divides the safe area's corners by the screen size to get anchors as fractions, on waking and
 * again at each ScreenChanged.
 */
#include "engine/canvas/safe_area_anchors.h"

#include "engine/canvas/canvas_system.h"
#include "engine/device/screen.h"

namespace Engine
{

void SafeAreaAnchors::Awake()
{
    CanvasSystem::Instance().ScreenChanged.Subscribe(*this, [this] { Follow(); });
    Follow();
}

void SafeAreaAnchors::Follow() const
{
    const Vec2 screen(Screen::Size());
    Rectangle().SetAnchors({Screen::SafeArea().min / screen, Screen::SafeArea().max / screen});
}

} // namespace Engine
