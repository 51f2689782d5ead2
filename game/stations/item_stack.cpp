#include "game/stations/item_stack.h"

#include "engine/scene/object.h"
#include "engine/tween/tweens.h"
#include "game/stations/transfer.h"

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
    LayColumn();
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

void ItemStack::LayColumn()
{
    DropGone();
    for (int i = 0; i < _items.Count(); ++i)
    {
        Item& item = *_items[i];
        Settle(item, {0, static_cast<float>(i) * item.itemSizeY, 0});
    }
}

void ItemStack::LayRunning()
{
    DropGone();
    float height = 0;
    for (const auto& entry : _items)
    {
        Item& item = *entry;
        Settle(item, {0, height, 0});
        height += item.itemSizeY;
    }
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
