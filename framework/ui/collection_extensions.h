#pragma once

#include "engine/core/random.h"

#include <algorithm>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Quillet::Util
{

/// Reading values out of text, and small helpers on lists and maps. Numbers are read the same way whatever the
/// machine's locale: optional white space around them, an optional sign, and for reals a decimal point.
///
/// An absent list or map is a null pointer; an absent text is an empty one.
class CollectionExtensions
{
public:
    static int32_t IntValue(std::string_view text, int32_t fallback = 0);
    /// "true" and "false" in any letter case.
    static bool BoolValue(std::string_view text, bool fallback = false);
    static float FloatValue(std::string_view text, float fallback = 0);
    static double DoubleValue(std::string_view text, double fallback = 0);
    static int8_t SbyteValue(std::string_view text, int8_t fallback = 0);
    static int16_t ShortValue(std::string_view text, int16_t fallback = 0);
    static int64_t LongValue(std::string_view text, int64_t fallback = 0);
    static uint8_t ByteValue(std::string_view text, uint8_t fallback = 0);
    static uint16_t UshortValue(std::string_view text, uint16_t fallback = 0);
    static uint32_t UintValue(std::string_view text, uint32_t fallback = 0);
    static uint64_t UlongValue(std::string_view text, uint64_t fallback = 0);

    /// The tables write a missing text as the word "null", so that word counts as empty too (lower case only).
    static bool IsNullOrEmpty(std::string_view text) { return text.empty() || text == "null"; }

    template <class Collection>
    requires requires(const Collection& collection) { collection.empty(); }
    static bool IsNullOrEmpty(const Collection* collection) { return collection == nullptr || collection->empty(); }

    template <class List>
    static bool IsOutOfRange(const List* list, int index)
    {
        return list != nullptr && (index < 0 || index >= static_cast<int>(list->size()));
    }

    template <class List>
    static bool IsWithinRange(const List* list, int index)
    {
        return list != nullptr && index >= 0 && index < static_cast<int>(list->size());
    }

    /// The item, or the type's default and false.
    template <class List, class T>
    static bool TryGetValue(const List* list, int index, T& value)
    {
        if (!IsWithinRange(list, index))
        {
            value = T{};
            return false;
        }
        value = (*list)[static_cast<size_t>(index)];
        return true;
    }

    /// The value under `key`, made and stored first when it is missing; null for an absent map.
    template <class Map, class Key>
    static auto* GetOrNew(Map* map, const Key& key)
    {
        using Value = typename Map::mapped_type;
        return map == nullptr ? static_cast<Value*>(nullptr) : &map->try_emplace(key).first->second;
    }

    /// The same for a map of lists: a missing one is made with `length` default items.
    template <class Map, class Key>
    static auto* GetOrNewArray(Map* map, const Key& key, int length)
    {
        using Value = typename Map::mapped_type;
        if (map == nullptr)
            return static_cast<Value*>(nullptr);
        auto [entry, isNew] = map->try_emplace(key);
        if (isNew)
            entry->second.resize(static_cast<size_t>(std::max(length, 0)));
        return &entry->second;
    }

    /// Empty for a text that `IsNullOrEmpty` takes for empty.
    static std::vector<std::string> ToStringList(std::string_view text, char separator);

    /// The parts of the split text that are not empty, each read by `convert`.
    template <class T, class Convert>
    static std::vector<T> ToList(std::string_view text, Convert convert, char separator)
    {
        std::vector<T> values;
        for (const std::string& part : ToStringList(text, separator))
            if (!IsNullOrEmpty(part))
                values.push_back(convert(part));
        return values;
    }

    static std::vector<bool> ToBoolList(std::string_view text, char separator);
    static std::vector<float> ToFloatList(std::string_view text, char separator);
    static std::vector<double> ToDoubleList(std::string_view text, char separator);
    static std::vector<int8_t> ToSbyteList(std::string_view text, char separator);
    static std::vector<int16_t> ToShortList(std::string_view text, char separator);
    static std::vector<int32_t> ToIntList(std::string_view text, char separator);
    static std::vector<int64_t> ToLongList(std::string_view text, char separator);
    static std::vector<uint8_t> ToByteList(std::string_view text, char separator);
    static std::vector<uint16_t> ToUshortList(std::string_view text, char separator);
    static std::vector<uint32_t> ToUintList(std::string_view text, char separator);
    static std::vector<uint64_t> ToUlongList(std::string_view text, char separator);

    /// Five rounds, each swapping every item of the first half with a random one of the second half. With an odd
    /// count the last item stays where it is.
    template <class T>
    static void Shuffle(std::span<T> items)
    {
        constexpr int kRounds = 5;
        const int half = static_cast<int>(items.size()) / 2;
        for (int round = 0; round < kRounds && half >= 1; ++round)
            for (int i = 0; i < half; ++i)
            {
                const int other = half + Engine::Random::Range(0, half);
                std::swap(items[static_cast<size_t>(i)], items[static_cast<size_t>(other)]);
            }
    }

    // The same shuffle under the name of each kind of list.
    template <class T>
    static void ShuffleArray(std::span<T> items)
    {
        Shuffle(items);
    }
    template <class T>
    static void ShffleTArray(std::span<T> items)
    {
        Shuffle(items);
    }
    template <class T>
    static void ShuffleList(std::vector<T>& items)
    {
        Shuffle(std::span(items));
    }
    template <class T>
    static void ShuffleTList(std::vector<T>& items)
    {
        Shuffle(std::span(items));
    }
    static void ShuffleIntArray(std::span<int> items) { Shuffle(items); }
    static void ShuffleIntList(std::vector<int>& items) { Shuffle(std::span(items)); }
    static void ShuffleStringList(std::vector<std::string>& items) { Shuffle(std::span(items)); }
};

} // namespace Quillet::Util
