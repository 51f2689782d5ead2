/*
 * Follows each finger as a gesture, from its press until it is lifted or cancelled. The press and
 * drag handlers are chosen once, by a raycast at the press, and the gesture keeps them, except
 * that a drag takes the press away from a different handler. For one touch, beginning, moving and
 * ending come in that order within a pass.
 */
#include "engine/canvas/pointer_system.h"

#include "engine/canvas/canvas.h"
#include "engine/canvas/canvas_system.h"
#include "engine/input/input.h"

namespace Engine
{
namespace
{

/// Canvas units that a finger may slip during a tap.
constexpr float kTapRange = 12;

// Climbs from the graphic's own object to the nearest one with a live component of this kind; no
// graphic gives none.
template <class Handler>
Ref<Component> HandlerOf(Ref<CanvasGraphic> graphic)
{
    for (Ref<Object> object = graphic ? &graphic->Owner() : nullptr; object; object = object->Parent())
        for (const auto& component : object->Components())
            if (component->IsLive() && dynamic_cast<Handler*>(component.get()))
                return *component;
    return nullptr;
}

template <class Handler>
void Send(Ref<Component> target, void (Handler::*callback)(const PointerEvent&), const PointerEvent& event)
{
    // An empty target is skipped, but one that is no longer live is still called, so it gets its
    // up or drag end.
    if (auto* handler = dynamic_cast<Handler*>(target.Get()))
        Guarded(*target, [&] { (handler->*callback)(event); });
}

bool IsLive(Ref<Component> component)
{
    return component && component->IsLive();
}

} // namespace

void PointerSystem::Dispatch()
{
    for (const Touch& touch : Input::Touches())
    {
        if (touch.phase == TouchPhase::Began && _isEnabled)
            Begin(touch);
        const auto gesture =
            std::ranges::find_if(_gestures, [&](const Gesture& each) { return each.event.finger == touch.finger; });
        // A finger pressed while the system was off, or on a busy handler, has no gesture and is
        // passed over.
        if (gesture == _gestures.end())
            continue;

        gesture->event.position = touch.position;
        gesture->event.delta = touch.delta;
        const bool isCanceled = touch.phase == TouchPhase::Canceled || !_isEnabled;
        if (!isCanceled && touch.delta != Vec2(0))
            Move(*gesture);
        if (isCanceled || touch.IsOver())
        {
            End(*gesture, !isCanceled);
            _gestures.erase(gesture);
        }
    }
}

void PointerSystem::Begin(const Touch& touch)
{
    const Ref<CanvasGraphic> hit = CanvasSystem::Raycast(touch.position);
    Gesture gesture{.event = {touch.finger, touch.position, Vec2(0), touch.position},
                    .pressed = HandlerOf<PressHandler>(hit),
                    .dragged = HandlerOf<DragHandler>(hit)};
    // If either handler is busy the whole press is dropped, so that no handler follows two
    // fingers.
    if (IsHeld(gesture.pressed) || IsHeld(gesture.dragged))
        return;
    _gestures.push_back(gesture);
    Send(gesture.pressed, &PressHandler::OnPointerDown, gesture.event);
}

bool PointerSystem::IsHeld(Ref<Component> handler) const
{
    return handler && std::ranges::any_of(_gestures, [&](const Gesture& gesture) {
               return gesture.pressed == handler || gesture.dragged == handler;
           });
}

void PointerSystem::Move(Gesture& gesture)
{
    const PointerEvent& event = gesture.event;
    if (!IsLive(gesture.dragged))
        return;
    // At a scale factor of 2 the range is 24 pixels. The flag stays set if the finger comes back.
    // Without a live drag handler this is not reached, so a press may wander and still click.
    if (glm::distance(event.position, event.pressPosition) > kTapRange * Canvas::ScaleFactor())
        gesture.isTooFarForTap = true;

    if (!gesture.isDragging)
    {
        if (gesture.pressed != gesture.dragged)
        {
            if (!gesture.isTooFarForTap)
                return;
            // Emptied so that End sends neither a second up nor a click.
            Send(std::exchange(gesture.pressed, nullptr), &PressHandler::OnPointerUp, event);
        }
        gesture.isDragging = true;
        Send(gesture.dragged, &DragHandler::OnBeginDrag, event);
    }
    Send(gesture.dragged, &DragHandler::OnDrag, event);
}

void PointerSystem::End(const Gesture& gesture, bool canClick)
{
    const PointerEvent& event = gesture.event;
    // Settled before the up goes out, since that callback may hide or move what the raycast must
    // find.
    const bool isClick = canClick && !gesture.isTooFarForTap && IsLive(gesture.pressed) &&
                         HandlerOf<PressHandler>(CanvasSystem::Raycast(event.position)) == gesture.pressed;
    Send(gesture.pressed, &PressHandler::OnPointerUp, event);
    if (isClick)
        Send(gesture.pressed, &PressHandler::OnClick, event);
    if (gesture.isDragging)
        Send(gesture.dragged, &DragHandler::OnEndDrag, event);
}

} // namespace Engine
