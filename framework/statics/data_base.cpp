/*
 * Holds the static data tables, one pair per record type: records by id and by key. ParseTable
 * turns a JSON array into records and files them, and the Find overloads look them up through
 * TablesOf. The tables and the initialized flag are both dropped at the end of a run, so the next
 * one starts by loading again.
 */
#include "framework/statics/data_base.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "framework/ui/collection_extensions.h"
#include "framework/ui/string_extensions.h"

#include <nlohmann/json.hpp>

namespace Quillet::Statics
{

namespace
{

bool initialized = false;
// Reset like the tables, so the next run does not take emptied tables for loaded ones.
const Engine::RunState forgetInitialized([] { initialized = false; });

/// The row's id as the record's own reading gives it: a number, or a text that reads as one; 0 otherwise.
int IdOf(const Engine::Json& row)
{
    struct IdOnly
    {
        int id = 0;
        void Fields(Util::RecordFields& fields) { fields("id", id); }
    } record;
    Util::StringExtensions::DecodeTo(row, record);
    return record.id;
}

std::string KeyOf(const Engine::Json& row)
{
    struct KeyOnly
    {
        std::string key;
        void Fields(Util::RecordFields& fields) { fields("key", key); }
    } record;
    Util::StringExtensions::DecodeTo(row, record);
    return record.key;
}

} // namespace

std::map<std::type_index, DataBase::Tables>& DataBase::Store()
{
    // Never freed: a world that ends as the process does forgets the tables after the statics made later are gone.
    static auto& tables = *new std::map<std::type_index, Tables>();
    // The next run reads the tables again.
    static const Engine::RunState forgetTables([] { tables.clear(); });
    return tables;
}

bool DataBase::Initialized()
{
    return initialized;
}

// ParseTable leaves the flag alone, so the code that fills the tables has to call this itself.
void DataBase::SetInitialized()
{
    initialized = true;
}

void DataBase::ParseTable(std::type_index type, const std::string& typeName, std::shared_ptr<Data> (*make)(),
                          std::string_view jsonString)
{
    if (jsonString.empty())
        return;
    // Parsing throws nothing and skips comments in the text. Malformed JSON gives a discarded
    // value, which is no array and so ends in the error below.
    const Engine::Json table = Engine::Json::parse(jsonString, nullptr, false, true);
    if (!table.is_array() || table.size() < 2)
    {
        Engine::Log::Error("Static - {}이 비어있습니다.", typeName);
        return;
    }

    // The first element only tells which columns exist, and rows start at index 1. For
    // [{"id":0,"key":""},{"id":3,"key":"a"}] one record is stored, under both 3 and "a".
    const Engine::Json& header = table.front();
    const bool byId = header.is_object() && header.contains("id");
    const bool byKey = header.is_object() && header.contains("key");
    if (!byId && !byKey)
        return;
    // Parsing a type again adds to its existing tables; nothing is cleared first.
    Tables& tables = Store()[type];

    for (size_t i = 1; i < table.size(); ++i)
    {
        const Engine::Json& row = table[i];
        if (!row.is_object())
            continue;
        std::shared_ptr<Data> record = make();
        // Both tables share the one record. A row with neither a positive id nor a key is filled
        // below but stays out of reach.
        if (byId)
            if (const int id = IdOf(row); id > 0)
                tables.byId.Store(id, record);
        if (byKey)
            if (std::string key = KeyOf(row); !key.empty())
                tables.byKey.Store(key, record);
        // The record is filled after it is stored, which works because the tables hold the same
        // shared object. ParseJson comes last, as it relies on the filled columns.
        Util::StringExtensions::DecodeTo(row, *record);
        record->ParseJson();
    }
}

const DataBase::Tables* DataBase::TablesOf(std::type_index type)
{
    const auto found = Store().find(type);
    // A std::map does not move its entries, so the pointer stays good while other types are added,
    // until the run's end clears the map.
    return found == Store().end() ? nullptr : &found->second;
}

std::shared_ptr<Data> DataBase::Find(std::type_index type, int id)
{
    const Tables* tables = TablesOf(type);
    // A type that was never parsed gives null, just as in the lookup by key.
    return tables ? tables->byId.Find(id) : nullptr;
}

std::shared_ptr<Data> DataBase::Find(std::type_index type, std::string_view key)
{
    const Tables* tables = TablesOf(type);
    return tables ? tables->byKey.Find(key) : nullptr;
}

} // namespace Quillet::Statics
