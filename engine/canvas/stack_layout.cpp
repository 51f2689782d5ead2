/*
 * Lays out the children in one pass: collect them with their wished sizes, fit the own rectangle
 * to them if asked, share out the spare room by weight, then set the positions. The order matters,
 * since each step reads the sizes that the one before left in `_items`. Invalidate arranges
 * nothing itself: it puts the layout on the canvas system's stale list, which the layout leaves
 * once arranged or disabled.
 */
#include "engine/canvas/stack_layout.h"

#include "engine/canvas/canvas_system.h"
#include "engine/canvas/layout_element.h"

namespace Engine
{

void StackLayout::Fields(FieldList& fields)
{
    fields("direction", _direction);
    fields("spacing", _spacing);
    fields("padding", _padding);
    fields("align", _align);
    fields("stretches", _stretches);
    fields("fitsContent", _fitsContent);
}

void StackLayout::SetSpacing(float spacing)
{
    _spacing = spacing;
    Invalidate();
}

void StackLayout::Awake()
{
    Rectangle().Rearranged.Subscribe(*this, [this] { Invalidate(); });
}

void StackLayout::OnDisable()
{
    CanvasSystem::Instance().StaleLayouts().Leave(_staleSeat);
}

void StackLayout::Invalidate()
{
    // A change made while not live is not queued; OnEnable invalidates again and so makes up for
    // it.
    if (IsLive())
        CanvasSystem::Instance().StaleLayouts().Join(*this, _staleSeat);
}

void StackLayout::Arrange()
{
    CanvasRect& own = Rectangle();
    CollectItems();
    if (_fitsContent)
    {
        Vec2 size = ContentSize() + _padding.Total();
        // Stretched children take their cross size from this rectangle, so it must keep its own
        // there.
        if (_stretches)
            size[1 - Along()] = own.Size()[1 - Along()];
        own.SetSize(size);
    }
    const Rect room = _padding.Inside(own.LocalRect());
    SizeItems(room.Size());
    PlaceItems(room);
    // Last, because the sizes that were just set have asked for another turn.
    CanvasSystem::Instance().StaleLayouts().Leave(_staleSeat);
}

void StackLayout::CollectItems()
{
    _items.clear();
    for (const Object& child : Owner().Children())
    {
        const Ref<CanvasRect> rect = child.Get<CanvasRect>();
        const Ref<LayoutElement> element = child.Get<LayoutElement>();
        if (!child.IsActive() || !rect || (element && element->IsIgnored()))
            continue;
        // Inner layouts go first, because arranging one may change the size that is read from its
        // rectangle just below.
        if (const Ref<StackLayout> inner = child.Get<StackLayout>(); inner && inner->IsEnabled())
            inner->Arrange();

        Item& item = _items.emplace_back(Item{rect.Get(), rect->Size()});
        if (element)
            item = {item.rect, glm::max(element->PreferredSize(), element->MinSize()), element->Weight(),
                    element->MinSize()};
        // Counted as 0 along the stack, so that ContentSize holds just the fixed sizes and gaps,
        // and the rest of the room is left for the weights.
        if (item.weight > 0)
            item.size[Along()] = 0;
    }
}

Vec2 StackLayout::ContentSize() const
{
    const int along = Along();
    Vec2 size{0};
    for (const Item& item : _items)
    {
        // The first item has no gap before it: three items of 10 with a spacing of 5 make 40.
        size[along] += item.size[along] + (&item == _items.data() ? 0 : _spacing);
        size[1 - along] = std::max(size[1 - along], item.size[1 - along]);
    }
    return size;
}

void StackLayout::SizeItems(Vec2 room)
{
    const int along = Along();
    const float spare = std::max(room[along] - ContentSize()[along], 0.0f);
    float allWeights = 0;
    for (const Item& item : _items)
        allWeights += item.weight;

    for (Item& item : _items)
    {
        // With a room of 100 and fixed content of 40, 60 is spare: weights 1 and 2 get 20 and 40,
        // unless a minimum is larger.
        if (item.weight > 0)
            item.size[along] = std::max(spare * item.weight / allWeights, item.minSize[along]);
        if (_stretches)
            item.size[1 - along] = room[1 - along];
        item.rect->SetSize(item.size);
    }
}

void StackLayout::PlaceItems(const Rect& room) const
{
    const int along = Along();
    const bool isRow = _direction == StackDirection::Row;
    const Vec2 content = ContentSize();
    // In a room from 0 to 100 with content of 40, an align of 0.5 starts at 50 - 20 = 30.
    const float start = (room.At(_align) - content * _align)[along];
    float done = 0;
    for (const Item& item : _items)
    {
        Vec2 corner = room.At(_align) - item.size * _align;
        // Y grows upwards but a column runs down: with content 40 high, a first item of 10 has its
        // lower edge 30 above `start`.
        corner[along] = start + (isRow ? done : content.y - done - item.size.y);
        // The position set is that of the pivot, so the pivot's share of the size is added to the
        // lower left corner.
        item.rect->Transform().SetLocalPosition({corner + item.size * item.rect->Pivot(), 0});
        done += item.size[along] + _spacing;
    }
}

} // namespace Engine
