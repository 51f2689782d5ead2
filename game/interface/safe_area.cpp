/*
 * Turns the chosen part of the screen into anchors for the panel, as shares of the screen's size,
 * when the component wakes.
 */
#include "game/interface/safe_area.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/device/screen.h"
#include "engine/scene/object.h"

using namespace Engine;

Rect SafeArea::AreaFor(Rect safe, Vec2 screen, bool upper, bool under)
{
    if (upper && under)
        return safe;
    // The side edges stay those of the safe area; with safe heights from 100 to 2300, this gives 0
    // to 2300.
    if (upper)
        return {{safe.min.x, 0}, {safe.max.x, safe.max.y}};
    if (under)
        return {{safe.min.x, safe.min.y}, {safe.max.x, screen.y}};
    return {{0, 0}, screen};
}

void SafeArea::Fields(FieldList& fields)
{
    fields("upper", upper);
    fields("under", under);
}

void SafeArea::Awake()
{
    Panel = Owner().Get<CanvasRect>();
    const Vec2 screen(Screen::Size());
    safeArea = AreaFor(Screen::SafeArea(), screen, upper, under);
    // The anchors divide by the screen's size, so a zero side must stop here.
    if (!Panel || screen.x <= 0 || screen.y <= 0)
        return;
    LastSafeArea = safeArea;
    Panel->SetAnchors({safeArea.min / screen, safeArea.max / screen});
}
