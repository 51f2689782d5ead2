#pragma once

#include "engine/assets/data_node.h"
#include "engine/core/type_name.h"
#include "framework/statics/data.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Quillet::Statics
{

/// The static data tables, by record type and by each record's id and key. Filled once at start and kept for the
/// run; readers get shared records and must not change them.
class DataBase
{
public:
    // NOLINTNEXTLINE(readability-identifier-naming): the table loader's own spelling.
    enum class TYPE_BY
    {
        ID = 0,
        KEY = 1,
    };

    static bool Initialized();
    /// After a load that succeeded.
    static void SetInitialized();

    /// Reads one table: a JSON array whose first element is the header and the rest its rows. The header says by
    /// which of "id" and "key" the rows are found. A second table of the same type adds to the first, and a row
    /// under an id or key that is already there replaces the earlier one. An empty text does nothing.
    template <class T>
    static void Parse(std::string_view jsonString)
    {
        ParseTable(typeid(T), Engine::TypeName(typeid(T)), &Make<T>, jsonString);
    }

    /// Null when the type has no such table, the id or key is absent, or the record is of another type.
    template <class T>
    static std::shared_ptr<const T> Get(int id)
    {
        return std::dynamic_pointer_cast<const T>(Find(typeid(T), id));
    }

    template <class T>
    static std::shared_ptr<const T> Get(std::string_view key)
    {
        return std::dynamic_pointer_cast<const T>(Find(typeid(T), key));
    }

    /// The number of records in the type's id table.
    template <class T>
    static int GetCount()
    {
        const Tables* tables = TablesOf(typeid(T));
        return tables ? static_cast<int>(tables->byId.rows.size()) : 0;
    }

    /// In the order in which the rows were first read.
    template <class T>
    static std::vector<int> GetIds()
    {
        return TablesOf(typeid(T)) ? TablesOf(typeid(T))->byId.Keys() : std::vector<int>();
    }

    template <class T>
    static std::vector<std::string> GetKeys()
    {
        return TablesOf(typeid(T)) ? TablesOf(typeid(T))->byKey.Keys() : std::vector<std::string>();
    }

    template <class T>
    static std::vector<std::shared_ptr<const T>> GetValues(TYPE_BY by)
    {
        std::vector<std::shared_ptr<const T>> values;
        const Tables* tables = TablesOf(typeid(T));
        if (tables == nullptr)
            return values;
        const auto collect = [&](const auto& table) {
            for (const auto& row : table.rows)
                if (auto record = std::dynamic_pointer_cast<const T>(row.second))
                    values.push_back(std::move(record));
        };
        if (by == TYPE_BY::ID)
            collect(tables->byId);
        else if (by == TYPE_BY::KEY)
            collect(tables->byKey);
        return values;
    }

    /// The same; lists and arrays are one thing here.
    template <class T>
    static std::vector<std::shared_ptr<const T>> GetValuesToList(TYPE_BY by)
    {
        return GetValues<T>(by);
    }

private:
    /// Rows in the order in which they were first read; a replaced row keeps its place.
    template <class Key>
    struct Table
    {
        std::vector<std::pair<Key, std::shared_ptr<Data>>> rows;
        std::map<Key, size_t, std::less<>> places;

        void Store(const Key& key, std::shared_ptr<Data> record)
        {
            if (const auto place = places.find(key); place != places.end())
                rows[place->second].second = std::move(record);
            else
            {
                places.emplace(key, rows.size());
                rows.emplace_back(key, std::move(record));
            }
        }

        template <class Wanted>
        std::shared_ptr<Data> Find(const Wanted& key) const
        {
            const auto place = places.find(key);
            return place == places.end() ? nullptr : rows[place->second].second;
        }

        std::vector<Key> Keys() const
        {
            std::vector<Key> keys;
            keys.reserve(rows.size());
            for (const auto& row : rows)
                keys.push_back(row.first);
            return keys;
        }
    };

    struct Tables
    {
        Table<int> byId;
        Table<std::string> byKey;
    };

    template <class T>
    static std::shared_ptr<Data> Make()
    {
        return std::make_shared<T>();
    }

    /// By record type. Only looked up, never walked, so the order of the types does not matter.
    static std::map<std::type_index, Tables>& Store();
    static void ParseTable(std::type_index type, const std::string& typeName, std::shared_ptr<Data> (*make)(),
                           std::string_view jsonString);
    static const Tables* TablesOf(std::type_index type);
    static std::shared_ptr<Data> Find(std::type_index type, int id);
    static std::shared_ptr<Data> Find(std::type_index type, std::string_view key);
};

} // namespace Quillet::Statics
