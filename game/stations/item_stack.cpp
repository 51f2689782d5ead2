#include "game/stations/item_stack.h"

#include "engine/assets/fields.h"
#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/stations/transfer.h"

#include <algorithm>
#include <array>

namespace
{

bool IsHere(const Engine::Ref<Item>& item)
{
    const Item* found = item.Get();
    return found && found->Owner().IsActiveInScene();
}

/// Puts an item at its stack height; one that is still sliding in keeps its own x and z.
void Settle(Item& item, Engine::Vec3 place)
{
    Engine::Transform& transform = item.Transform();
    if (!Engine::Tweens::IsTweening(transform))
    {
        transform.SetLocalPosition(place);
        transform.SetLocalRotation(Engine::kNoRotation);
        return;
    }
    Engine::Vec3 position = transform.LocalPosition();
    if (position.y != place.y)
    {
        position.y = place.y;
        transform.SetLocalPosition(position);
    }
}

} // namespace

Item* ItemStack::TakeTop()
{
    if (_items.IsEmpty())
        return nullptr;
    Item* top = _items.Last().Get();
    _items.RemoveAt(_items.Count() - 1);
    return top;
}

void ItemStack::TrimTop()
{
    while (!_items.IsEmpty() && !_items.Last())
        _items.RemoveAt(_items.Count() - 1);
}

void ItemStack::Restore(ItemType kind, Engine::Object& root, int count)
{
    for (int i = 0; i < count; ++i)
    {
        Item& item = Transfer::Take(kind);
        item.Owner().SetParent(root, Engine::Keep::WorldPose);
        item.Owner().SetLocalScale(Engine::kOne);
        _items.Add(item);
    }
    Lay();
}

int ItemStack::DropGone()
{
    int lowest = _items.Count();
    for (int i = _items.Count() - 1; i >= 0; --i)
        if (!IsHere(_items[i]))
        {
            _items.RemoveAt(i);
            lowest = i;
        }
    return lowest;
}

void ItemStack::Lay()
{
    DropGone();
    // Each place's pile stands where its bottom item lies, so that goods of other sizes sit straight on it.
    std::array<Engine::Vec3, ItemGrid::kMostPlaces> tops{};
    const int places = std::clamp(_grid.Places(), 1, ItemGrid::kMostPlaces);
    const int drawn = _grid.layers > 0 ? places * _grid.layers : _items.Count();
    for (int i = 0; i < _items.Count(); ++i)
    {
        Item& item = *_items[i];
        if (_grid.layers > 0)
            item.SetDrawn(i < drawn);
        Engine::Vec3& top = tops[static_cast<size_t>(i % places)];
        if (i < places)
        {
            const Engine::Vec3 place = _grid.Place(i, item);
            top = {place.x, 0, place.z};
        }
        Settle(item, top);
        top.y += item.itemSizeY;
    }
}

Engine::Vec3 ItemStack::NextPlace(const Item& item) const
{
    const int places = std::clamp(_grid.Places(), 1, ItemGrid::kMostPlaces);
    const int index = _items.Count();
    const int first = index % places;
    const Item* bottom = index >= places ? _items[first].Get() : nullptr;
    Engine::Vec3 place = _grid.Place(first, bottom ? *bottom : item);
    place.y = 0;
    // A good that goes above the drawn layers lands on the top of them and is not drawn from then on, so that it
    // flies no higher than the stack looks.
    const int below = _grid.layers > 0 ? std::min(index, places * _grid.layers) : index;
    for (int i = first; i < below; i += places)
        if (const Item* under = _items[i].Get())
            place.y += under->itemSizeY;
    return place;
}

void ItemGrid::Fields(Engine::FieldList& fields)
{
    fields("raw", raw);
    fields("col", col);
    fields("layers", layers);
}

void ItemGrid::Check() const
{
    Engine::Require(raw > 0 && col > 0, "raw", "a layer needs at least one place");
    Engine::Require(Places() <= kMostPlaces, "col", "a layer has at most 16 places");
    Engine::Require(layers >= 0, "layers", "must be 0 or more");
}

int ItemGrid::ShownIndex(int index) const
{
    const int drawn = Places() * layers;
    if (layers <= 0 || index < drawn)
        return index;
    return drawn - Places() + index % Places();
}

Engine::Vec3 ItemGrid::Place(int index, const Item& item) const
{
    const int perLayer = raw * col;
    const int layer = index / perLayer;
    const int place = index % perLayer;
    // Layers and rows by integer division; the offsets centre the layer on the root.
    const int row = place / raw;
    const int along = place % raw;
    const float right =
        item.itemSizeX * static_cast<float>(row) - item.itemSizeX * (static_cast<float>(col) / 2 - 0.5f);
    const float forward =
        item.itemSizeZ * static_cast<float>(along) - item.itemSizeZ * (static_cast<float>(raw) / 2 - 0.5f);
    return {right, item.itemSizeY * static_cast<float>(layer), forward};
}
