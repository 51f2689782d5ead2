#pragma once

#include "engine/core/error.h"
#include "engine/core/list.h"
#include "engine/core/ordered_map.h"

#include <fmt/format.h>

/// A dictionary that is stored as two parallel lists, keys and values, for formats that know lists but no maps.
template <class Key, class Value>
class SerializableDictionary : public Engine::OrderedMap<Key, Value>
{
public:
    /// Refills both lists from the entries, in their order.
    void OnBeforeSerialize()
    {
        keys.Clear();
        values.Clear();
        for (const auto& [key, value] : *this)
        {
            keys.Add(key);
            values.Add(value);
        }
    }

    /// Refills the entries pairwise from the lists; lists of different lengths are refused.
    void OnAfterDeserialize()
    {
        this->Clear();
        if (keys.Count() != values.Count())
            throw Engine::Error(fmt::format("thier are {} keys and {} values after deserialization. Make sure that "
                                            "both key and value types are serializable.",
                                            keys.Count(), values.Count()));
        for (int i = 0; i < keys.Count(); ++i)
            this->Set(keys[i], values[i]);
    }

    Engine::List<Key> keys;
    Engine::List<Value> values;
};
