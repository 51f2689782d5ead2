#pragma once

#include "engine/canvas/controls/control.h"

namespace Engine
{

/// Lets a finger move a content rectangle about within its parent, the viewport, which usually has a `RectMask`.
/// The content coasts when it is let go, and springs back from beyond its ends. It runs on unscaled time.
class ScrollView : public Control, public DragHandler
{
public:
    CanvasRect& Content() const { return *_content; }
    CanvasRect& Viewport() const { return *_content->ParentRect(); }

    /// 0 when the content's left or bottom end is in view, 1 for its right or top end.
    Vec2 NormalizedPosition() const;
    /// Both stop any coasting, and also work while the object is inactive.
    void SetHorizontalPosition(float normalized) { SetNormalized(0, normalized); }
    void SetVerticalPosition(float normalized) { SetNormalized(1, normalized); }

    /// Of the content, in canvas units a second.
    Vec2 Velocity() const { return _velocity; }

    void OnPointerDown(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;

    void Fields(FieldList& fields) override;
    void Check() const override;

    /// The content has moved; with the normalised position.
    Event<Vec2> Scrolled;

protected:
    void Awake() override;
    void OnEnable() override { SetUpdating(true); }
    void OnDisable() override;

private:
    void Update() override;

    /// How far the viewport's bottom left corner lies inside the content.
    Vec2 Offset() const;
    void SetOffset(Vec2 offset);
    /// The offsets at which the content rests. One that is too small stays at the top left.
    Rect Limits() const;
    void SetNormalized(int axis, float normalized);
    void Coast(float seconds);

    Ref<CanvasRect> _content;
    bool _isHorizontal = false;
    bool _isVertical = true;

    bool _isDragging = false;
    /// The offset plus the finger's place in the viewport, which stays the same during a drag.
    Vec2 _grip{0};
    Vec2 _lastOffset{0};
    Vec2 _velocity{0};
};

} // namespace Engine
