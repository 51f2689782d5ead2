#pragma once

#include "engine/math/vector.h"

namespace Engine
{

/// One finger, in screen pixels from the bottom left.
struct PointerEvent
{
    int finger = 0;
    Vec2 position{0};
    /// The way since the last frame.
    Vec2 delta{0};
    Vec2 pressPosition{0};
};

/// For a component that wants the presses on the graphics of its object and of those below. The nearest one above the
/// graphic gets them, from one finger at a time.
class PressHandler
{
public:
    virtual ~PressHandler() = default;

    virtual void OnPointerDown(const PointerEvent& /*event*/) {}
    /// Follows every down: also when the touch is cancelled, this has been hidden, or another handler takes the drag.
    virtual void OnPointerUp(const PointerEvent& /*event*/) {}
    /// After the up, when the finger was lifted over this.
    virtual void OnClick(const PointerEvent& /*event*/) {}
};

/// Likewise for drags. A drag stays with its handler wherever the finger goes. It begins with the first move when the
/// handler also has the press, and otherwise only once the finger has gone too far for a tap.
class DragHandler
{
public:
    virtual ~DragHandler() = default;

    virtual void OnBeginDrag(const PointerEvent& /*event*/) {}
    virtual void OnDrag(const PointerEvent& /*event*/) {}
    /// Follows every beginning.
    virtual void OnEndDrag(const PointerEvent& /*event*/) {}
};

} // namespace Engine
