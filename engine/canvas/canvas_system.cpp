/*
 * Brings the interface up to date and then paints it or searches it for a point. Both ways start
 * in CollectGraphics, which settles screen and layouts first and then lists the graphics canvas by
 * canvas, so neither works on stale rectangles. The canvases are held by plain pointers and must
 * be removed before they are destroyed.
 */
#include "engine/canvas/canvas_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/stack_layout.h"
#include "engine/device/screen.h"

namespace Engine
{
namespace
{

/// Arranging one layout can unsettle the next one in or out. Data in which that never ends must not hang a frame.
constexpr int kMostLayoutRounds = 8;

} // namespace

Ref<CanvasGraphic> CanvasSystem::Raycast(Vec2 screenPoint)
{
    const auto hits = RaycastAll(screenPoint);
    return hits.empty() ? nullptr : hits.front();
}

std::span<const Ref<CanvasGraphic>> CanvasSystem::RaycastAll(Vec2 screenPoint)
{
    CanvasSystem& system = Instance();
    system.CollectGraphics();
    system._hits.clear();
    for (const auto& [graphic, state] : system._graphics.Entries())
        if (state.takesPointer && (!state.clip || state.clip->Contains(screenPoint)) && graphic->IsHitAt(screenPoint))
            system._hits.emplace_back(graphic);
    // The entries come in painting order, so the last one hit lies on top.
    std::ranges::reverse(system._hits);
    return system._hits;
}

void CanvasSystem::Settle()
{
    for (Canvas* canvas : _canvases)
        canvas->FitScreen();
    if (_screenSize != Screen::Size() || _safeArea != Screen::SafeArea())
    {
        // Stored before the event is raised, so that a listener which causes another Settle does
        // not set it off again.
        _screenSize = Screen::Size();
        _safeArea = Screen::SafeArea();
        ScreenChanged.Raise();
    }
    for (int round = 0; round < kMostLayoutRounds && _staleLayouts.Count() > 0; ++round)
        _staleLayouts.ForEach([](StackLayout& layout) { Guarded(layout, [&] { layout.Arrange(); }); });
}

void CanvasSystem::Paint(FlatMesh& mesh)
{
    CollectGraphics();
    _graphics.Paint(mesh, Mat4(1));
}

void CanvasSystem::Add(Canvas& canvas)
{
    // Among equal orders the newcomer goes last, and so on top: a further 0 enters 0, 0, 5 at
    // index 2. The search needs a sorted list, so a canvas has to be taken out and added anew when
    // its order changes.
    _canvases.insert(std::ranges::upper_bound(_canvases, canvas.SortOrder(), {}, &Canvas::SortOrder), &canvas);
}

void CanvasSystem::Remove(Canvas& canvas)
{
    std::erase(_canvases, &canvas);
}

void CanvasSystem::CollectGraphics()
{
    Settle();
    _graphics.Clear();
    for (const Canvas* canvas : _canvases)
        _graphics.Add(canvas->Owner());
}

} // namespace Engine
