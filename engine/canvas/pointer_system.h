#pragma once

#include "engine/canvas/pointer_handlers.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

#include <vector>

namespace Engine
{

struct Touch;

/// Turns the frame's touches into calls of the `PressHandler`s and `DragHandler`s on the canvases.
class PointerSystem : public Service<PointerSystem>
{
public:
    /// While off, the interface hears of no finger, and presses under way end as if cancelled. It outlasts a scene.
    static bool IsEnabled() { return Instance()._isEnabled; }
    static void SetEnabled(bool enabled) { Instance()._isEnabled = enabled; }

    void Dispatch();

private:
    /// One finger from down to up.
    struct Gesture
    {
        PointerEvent event;
        Ref<Component> pressed;
        Ref<Component> dragged;
        bool isDragging = false;
        bool isTooFarForTap = false;
    };

    void Begin(const Touch& touch);
    bool IsHeld(Ref<Component> handler) const;
    static void Move(Gesture& gesture);
    static void End(const Gesture& gesture, bool canClick);

    std::vector<Gesture> _gestures;
    bool _isEnabled = true;
};

} // namespace Engine
