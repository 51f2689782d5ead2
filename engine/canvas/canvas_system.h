#pragma once

#include "engine/canvas/graphic_list.h"
#include "engine/core/event.h"
#include "engine/core/roster.h"
#include "engine/core/service.h"

namespace Engine
{

class Canvas;
class StackLayout;

/// Knows the canvases that are shown: fits them to the screen, paints them and finds what lies under a point.
class CanvasSystem : public Service<CanvasSystem>
{
public:
    /// The topmost graphic that takes the pointer at a screen point; empty when there is none.
    static Ref<CanvasGraphic> Raycast(Vec2 screenPoint);
    /// All of them, topmost first. The list holds until the next ray cast.
    static std::span<const Ref<CanvasGraphic>> RaycastAll(Vec2 screenPoint);

    /// Follows a change of the screen, and arranges the layouts that wait for it.
    void Settle();
    /// Adds the whole interface to `mesh`, in screen pixels.
    void Paint(FlatMesh& mesh);

    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    Roster<StackLayout>& StaleLayouts() { return _staleLayouts; }

    /// Its size or its safe area.
    Event<> ScreenChanged;

private:
    void CollectGraphics();

    /// Bottom first.
    std::vector<Canvas*> _canvases;
    Roster<StackLayout> _staleLayouts;
    Int2 _screenSize{0};
    Rect _safeArea;

    GraphicList _graphics;
    std::vector<Ref<CanvasGraphic>> _hits;
};

} // namespace Engine
