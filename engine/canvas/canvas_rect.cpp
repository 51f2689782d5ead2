/*
 * Works out where a rectangle lies from that of its parent, and keeps the transform in step. Sizes
 * and anchor points are computed on request by asking up the parents, while the position is held
 * both in the placement and in the transform. Place reconciles the two, goes down to the children
 * only if the own rectangle changed, and then tells the listeners and the parent. A setter that
 * alters anchors, pivot or size therefore has to end in Place.
 */
#include "engine/canvas/canvas_rect.h"

#include "engine/assets/fields.h"
#include "engine/sprites/brush.h"

namespace Engine
{
namespace
{

Ref<CanvasRect> RectAbove(const Object& object)
{
    const Ref<Object> parent = object.Parent();
    return parent ? parent->Get<CanvasRect>() : nullptr;
}

} // namespace

void ReadValue(const DataNode& node, Anchors& anchors)
{
    if (node.IsList() && node.Items().size() == 4)
    {
        const auto sides = Read<Vec4>(node);
        anchors = {{sides[0], sides[1]}, {sides[2], sides[3]}};
    }
    else
        anchors.min = anchors.max = Read<Vec2>(node);
}

void ReadValue(const DataNode& node, CanvasRect::Placement& placement)
{
    // Only the anchored part is read. With `local` still 0, a local position that the transform
    // already has counts on top until the first Place.
    ReadValue(node, placement.anchored);
}

void CanvasRect::Fields(FieldList& fields)
{
    fields("anchors", _anchors);
    fields("pivot", _pivot);
    fields("position", _placement);
    fields("size", _extraSize);
}

Vec2 CanvasRect::AnchoredPosition() const
{
    // With `anchored` at 10 and `local` at 60, a transform that was moved to 65 gives 15.
    return _placement.anchored + (Vec2(Transform().LocalPosition()) - _placement.local);
}

void CanvasRect::SetAnchoredPosition(Vec2 position)
{
    _placement = {position, AnchorRect().At(_pivot) + position};
    Transform().SetLocalPosition({_placement.local, Transform().LocalPosition().z});
}

Vec2 CanvasRect::Size() const
{
    return _anchors.min == _anchors.max ? _extraSize : AnchorRect().Size() + _extraSize;
}

void CanvasRect::SetSize(Vec2 size)
{
    // Where the anchors span 200, a width of 150 is stored as -50.
    _extraSize = size - AnchorRect().Size();
    Place();
}

void CanvasRect::SetAnchors(const Anchors& anchors)
{
    _anchors = anchors;
    Place();
}

void CanvasRect::SetPivot(Vec2 pivot)
{
    _pivot = pivot;
    Place();
}

Rect CanvasRect::LocalRect() const
{
    const Vec2 size = Size();
    return {-size * _pivot, size * (1.0f - _pivot)};
}

Rect CanvasRect::RectInParent() const
{
    const Engine::Transform& own = Transform();
    // Computed from the anchors and not read from the transform, which follows a change of the
    // parent only at the next Place.
    const Vec3 position(AnchorRect().At(_pivot) + AnchoredPosition(), 0);
    return TransformRect(Compose(position, own.LocalRotation(), own.LocalScale()), LocalRect());
}

Rect CanvasRect::ScreenRect() const
{
    return TransformRect(Transform().WorldMatrix(), LocalRect());
}

bool CanvasRect::ContainsScreenPoint(Vec2 screenPoint) const
{
    // The first test rules out what has shrunk to nothing, for which there is no way back into its space.
    return ScreenRect().Contains(screenPoint) && LocalRect().Contains(ScreenToLocal(screenPoint));
}

Ref<CanvasRect> CanvasRect::ParentRect() const
{
    return _placedRect ? _parent : RectAbove(Owner());
}

void CanvasRect::AskForRoom() const
{
    if (const Ref<CanvasRect> parent = ParentRect())
        parent->Rearranged.Raise();
}

void CanvasRect::OnParentChanged(Keep kept)
{
    // A rectangle that was placed before still has its former parent in `_parent` here, so the
    // layout that it leaves hears of it. The call at the end reaches the new one.
    AskForRoom();
    _parent = RectAbove(Owner());
    // Here the local position has to stay: 30, with the anchor point at 50, becomes an anchored
    // position of -20.
    if (kept == Keep::WorldPose)
        SetAnchoredPosition(Vec2(Transform().LocalPosition()) - AnchorRect().At(_pivot));
    Place();
    AskForRoom();
}

void CanvasRect::Place()
{
    _parent = ParentRect();
    SetAnchoredPosition(AnchoredPosition());
    // The first time `_placedRect` is empty, which equals no rectangle, so the children are placed
    // too. Later an equal rectangle ends the walk, since the children's anchors depend on nothing
    // else of this one.
    if (const Rect rect = LocalRect(); std::exchange(_placedRect, rect) == rect)
        return;
    PlaceChildren(Owner());
    Rearranged.Raise();
    AskForRoom();
}

void CanvasRect::PlaceChildren(const Object& object)
{
    for (const Object& child : object.Children())
    {
        if (const Ref<CanvasRect> rect = child.Get<CanvasRect>())
            rect->Place();
        else
            PlaceChildren(child);
    }
}

Rect CanvasRect::AnchorRect() const
{
    const Ref<CanvasRect> parent = ParentRect();
    const Rect room = parent ? parent->LocalRect() : Rect();
    return {room.At(_anchors.min), room.At(_anchors.max)};
}

} // namespace Engine
