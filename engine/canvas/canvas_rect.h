#pragma once

#include "engine/core/event.h"
#include "engine/math/rect.h"
#include "engine/scene/component.h"

#include <optional>

namespace Engine
{

class DataNode;

/// Two points of the parent's rectangle, as shares of it from its bottom left. Where they lie apart, a rectangle
/// stretches with its parent.
struct Anchors
{
    Vec2 min{0.5f};
    Vec2 max{0.5f};

    bool operator==(const Anchors&) const = default;
};

/// [x, y] for one point, or [left, bottom, right, top].
void ReadValue(const DataNode& node, Anchors& anchors);

/// The rectangle of an interface object, in canvas units. Its pivot is the object's position, so it can be moved
/// through the transform just as well, and it turns and scales about that point.
class CanvasRect : public Component
{
public:
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const;
    void SetAnchoredPosition(Vec2 position);

    virtual Vec2 Size() const;
    void SetSize(Vec2 size);
    /// What the rectangle measures more than the span of its anchors.
    Vec2 SizeDelta() const { return _extraSize; }
    void SetSizeDelta(Vec2 delta)
    {
        _extraSize = delta;
        Place();
    }

    /// Both setters keep the anchored position, so the rectangle moves.
    const Anchors& Anchoring() const { return _anchors; }
    void SetAnchors(const Anchors& anchors);
    Vec2 Pivot() const { return _pivot; }
    void SetPivot(Vec2 pivot);

    /// In the object's own space.
    Rect LocalRect() const;
    /// In its parent's space. Like `ScreenRect`, it is the upright rectangle round one that is turned.
    Rect RectInParent() const;
    /// Pixels from the bottom left of the screen.
    Rect ScreenRect() const;
    Vec2 ScreenToLocal(Vec2 screenPoint) const { return {Transform().ToLocal({screenPoint, 0})}; }
    bool ContainsScreenPoint(Vec2 screenPoint) const;

    /// The rectangle of the parent object; empty if that has none.
    Ref<CanvasRect> ParentRect() const;
    /// Tells the layout that this lies in, if any, that it wants other room.
    void AskForRoom() const;

    void Fields(FieldList& fields) override;

    /// The own size changed, or a child came, went or asked for room.
    Event<> Rearranged;

protected:
    void Awake() override { Place(); }
    void OnEnable() override { AskForRoom(); }
    void OnDisable() override { AskForRoom(); }
    void OnParentChanged(Keep kept) override;

    /// Follows the anchors, and passes a change of size on to all below, active or not.
    void Place();

private:
    /// One field, so that a copy takes over both.
    struct Placement
    {
        Vec2 anchored{0};
        /// The local position that stood for `anchored`. The transform's way from here counts on top.
        Vec2 local{0};
    };

    friend void ReadValue(const DataNode& node, Placement& placement);
    static void PlaceChildren(const Object& object);

    Rect AnchorRect() const;

    Anchors _anchors;
    Vec2 _pivot{0.5f};
    Placement _placement;
    /// What the rectangle measures more than the span of its anchors.
    Vec2 _extraSize{0};

    /// Both as of the last placing.
    std::optional<Rect> _placedRect;
    Ref<CanvasRect> _parent;
};

} // namespace Engine
