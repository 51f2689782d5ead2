#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace Engine
{

/// A map that keeps its entries in the order in which they were added. Look-ups are linear: it is for a handful of
/// entries, such as the kinds of a price or an order.
template <class Key, class Value>
class OrderedMap
{
public:
    using Entry = std::pair<Key, Value>;
    using value_type = Entry;

    OrderedMap() = default;

    OrderedMap(std::initializer_list<Entry> entries)
    {
        for (const auto& [key, value] : entries)
            Set(key, value);
    }

    int Count() const { return static_cast<int>(_entries.size()); }
    bool IsEmpty() const { return _entries.empty(); }
    bool Contains(const Key& key) const { return Find(key) != nullptr; }

    /// Null when the key is missing.
    const Value* Find(const Key& key) const { return FindIn(_entries, key); }
    Value* Find(const Key& key) { return FindIn(_entries, key); }

    /// A missing key reads as zero, or empty, and stays missing.
    Value Get(const Key& key) const
    {
        const Value* value = Find(key);
        return value ? *value : Value{};
    }

    Value& GetOrAdd(const Key& key)
    {
        Value* value = Find(key);
        return value ? *value : _entries.emplace_back(key, Value{}).second;
    }

    /// A key that is already there keeps its place.
    void Set(const Key& key, Value value) { GetOrAdd(key) = std::move(value); }

    bool Remove(const Key& key)
    {
        return std::erase_if(_entries, [key](const Entry& entry) { return entry.first == key; }) > 0;
    }

    void Clear() { _entries.clear(); }

    auto begin() const { return _entries.begin(); }
    auto end() const { return _entries.end(); }

    bool operator==(const OrderedMap&) const = default;

private:
    static auto* FindIn(auto& entries, const Key& key)
    {
        const auto found = std::ranges::find(entries, key, &Entry::first);
        return found == entries.end() ? nullptr : &found->second;
    }

    std::vector<Entry> _entries;
};

} // namespace Engine
