/*
 * Wraps a std::vector behind `int` indices. Access by index and RemoveAt go through Checked, which
 * throws before the vector is touched. The iterators are the vector's own: they are not checked,
 * and adding or removing items can invalidate them.
 */
#pragma once

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace Engine
{

[[noreturn]] void ThrowOutOfRange(int index, int count);

/// A vector for the game: indexed by `int`, and an index out of range throws.
template <class T>
class List
{
public:
    using value_type = T;

    List() = default;
    List(std::initializer_list<T> items) : _items(items) {}

    int Count() const { return static_cast<int>(_items.size()); }
    bool IsEmpty() const { return _items.empty(); }
    bool HasIndex(int index) const { return index >= 0 && index < Count(); }

    // `decltype(auto)` hands on just what the vector returns: a reference for most types, but a
    // proxy object for `bool`, which `T&` could not bind to.
    decltype(auto) operator[](int index) { return _items[Checked(index)]; }
    decltype(auto) operator[](int index) const { return _items[Checked(index)]; }
    // On an empty list the index becomes -1, so this throws.
    decltype(auto) Last() { return (*this)[Count() - 1]; }
    decltype(auto) Last() const { return (*this)[Count() - 1]; }

    /// -1 when the item is not in the list.
    int IndexOf(const T& item) const
    {
        const auto found = std::find(begin(), end(), item);
        return found == end() ? -1 : static_cast<int>(found - begin());
    }

    bool Contains(const T& item) const { return IndexOf(item) >= 0; }

    // Taken by value, so an item of this same list can be added even when growth moves the
    // storage.
    void Add(T item) { _items.push_back(std::move(item)); }
    void RemoveAt(int index) { _items.erase(begin() + Checked(index)); }
    void Clear() { _items.clear(); }
    void Reserve(int count) { _items.reserve(count); }

    /// Removes the first equal item, and tells whether there was one.
    bool Remove(const T& item)
    {
        const int index = IndexOf(item);
        // `item` may refer into this list, and the erase may overwrite it, so it is not read after
        // this point.
        if (index >= 0)
            RemoveAt(index);
        return index >= 0;
    }

    template <class Predicate>
    void RemoveIf(Predicate predicate)
    {
        std::erase_if(_items, predicate);
    }

    auto begin() { return _items.begin(); }
    auto end() { return _items.end(); }
    auto begin() const { return _items.begin(); }
    auto end() const { return _items.end(); }

private:
    int Checked(int index) const
    {
        if (!HasIndex(index))
            ThrowOutOfRange(index, Count());
        return index;
    }

    std::vector<T> _items;
};

} // namespace Engine
