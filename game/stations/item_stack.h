#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/stations/item.h"

namespace Engine
{
class FieldList;
class Transform;
} // namespace Engine

/// A floor grid of `raw` places along forward and `col` rows along right per layer, centred on the root, layers
/// rising. Bills and cups lie on one, and the goods of a station's stack.
struct ItemGrid
{
    /// Places a station's stack may have in a layer.
    static constexpr int kMostPlaces = 16;

    int raw = 4;
    int col = 2;
    /// Layers drawn at most, 0 for all of them. Goods above them stay on the stack, counted and undrawn, and show
    /// again as those below are taken: on a table, where the orders of a few guests would otherwise rise into a tower
    /// that hides the room behind it, and on a counter or a window, which hold fifty goods.
    int layers = 0;

    void Fields(Engine::FieldList& fields);
    void Check() const;
    int Places() const { return raw * col; }
    /// The local place of item `index`, with that item's sizes.
    Engine::Vec3 Place(int index, const Item& item) const;
    /// Where item `index` is seen: above the drawn layers, at its place on the top one of them.
    int ShownIndex(int index) const;
};

/// The goods on a station, a table or a pile: bottom first, top last. It only refers to them; they belong to their
/// pool. Every station keeps its goods in one of these. They lie on its grid, each on the one below it in its place,
/// so that a station's goods stand in a few short piles side by side rather than one tall column; a grid of one
/// place is a column.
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

    /// Lays every item in its place on the grid, upright, on the goods below it there, whatever their heights. A
    /// sliding item only gets its height set.
    void Lay();
    /// The local place where `item` would lie if it came on top now.
    Engine::Vec3 NextPlace(const Item& item) const;

    /// The grid of a station's stack is data; a column until it is set.
    ItemGrid& Grid() { return _grid; }
    const ItemGrid& Grid() const { return _grid; }

private:
    Engine::List<Engine::Ref<Item>> _items;
    ItemGrid _grid{1, 1};
};
