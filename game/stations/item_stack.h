#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/stations/item.h"

namespace Engine
{
class Transform;
}

/// The goods on a station, a table or a pile: bottom first, top last. It only refers to them; they belong to their
/// pool. Every station keeps its goods in one of these, and lays them out in one of three ways.
class ItemStack
{
public:
    explicit ItemStack(int room = kRoom) { _items.Reserve(room); }

    /// Room that a station's stack is made with, so that it never grows in play.
    static constexpr int kRoom = 50;

    Engine::List<Engine::Ref<Item>>& Items() { return _items; }
    const Engine::List<Engine::Ref<Item>>& Items() const { return _items; }
    int Count() const { return _items.Count(); }
    bool IsEmpty() const { return _items.IsEmpty(); }
    Item& Top() const { return *_items.Last(); }

    void Add(Item& item) { _items.Add(item); }
    /// Puts `count` goods of `kind` from the pools on top, under `root`, as a restore does; then lays a column.
    void Restore(ItemType kind, Engine::Object& root, int count);
    /// Takes the top entry off, O(1). Null when the stack is empty or the entry's item is gone.
    Item* TakeTop();
    void Clear() { _items.Clear(); }
    /// Drops gone entries off the top, so that `Top` is a live item or the stack is empty.
    void TrimTop();

    /// Drops entries whose item is inactive or gone, from the top down. Tells the lowest index that changed, or
    /// `Count()` when nothing did.
    int DropGone();

    /// A column: item i at i times its own height, upright. A sliding item only gets its height set.
    void LayColumn();
    /// Goods of mixed heights, each on the ones below it (tables and carriers). A sliding item only gets its height.
    void LayRunning();

private:
    Engine::List<Engine::Ref<Item>> _items;
};

/// A floor grid of `raw` places along forward and `col` rows along right per layer, centred on the root, layers
/// rising. Bills and cups lie on one.
struct ItemGrid
{
    int raw = 4;
    int col = 2;

    /// The local place of item `index`, with that item's sizes.
    Engine::Vec3 Place(int index, const Item& item) const;
};
