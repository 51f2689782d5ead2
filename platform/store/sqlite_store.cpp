#include "platform/store/sqlite_store.h"

#include "engine/core/log.h"
#include "platform/store/sqlite_database.h"

#include <sqlite3.h>

#include <array>
#include <cmath>
#include <cstring>
#include <optional>
#include <utility>

namespace Platform
{
namespace
{

using Engine::PrefValue;

/// What the column `type` holds, in the order of the alternatives of `PrefValue`.
constexpr std::array<std::string_view, std::variant_size_v<PrefValue>> kTypeNames = {"int", "float", "text", "bool"};

std::string_view BytesAt(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

std::optional<PrefValue> ValueAt(sqlite3_stmt* row, int column, std::string_view type)
{
    const int stored = sqlite3_column_type(row, column);
    if (type == "int" && stored == SQLITE_INTEGER && std::in_range<int32_t>(sqlite3_column_int64(row, column)))
        return sqlite3_column_int(row, column);
    if (type == "bool" && stored == SQLITE_INTEGER)
        return sqlite3_column_int64(row, column) != 0;
    if (type == "text" && stored == SQLITE_TEXT)
        return std::string(BytesAt(row, column));
    if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER))
        return static_cast<float>(sqlite3_column_double(row, column));
    if (type == "float" && stored == SQLITE_BLOB && BytesAt(row, column).size() == sizeof(float))
    {
        float value = 0;
        std::memcpy(&value, BytesAt(row, column).data(), sizeof value);
        return value;
    }
    return std::nullopt;
}

/// Binds one parameter to a value that outlives the statement's step.
struct Bind
{
    sqlite3_stmt* statement;
    int parameter;

    int operator()(int32_t value) const { return sqlite3_bind_int(statement, parameter, value); }
    int operator()(bool value) const { return sqlite3_bind_int(statement, parameter, value ? 1 : 0); }

    int operator()(std::string_view text) const
    {
        return sqlite3_bind_text64(statement, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }

    /// SQLite would turn a NaN into a null, so that one is kept as its bytes.
    int operator()(const float& value) const
    {
        return std::isnan(value) ? sqlite3_bind_blob(statement, parameter, &value, sizeof value, SQLITE_STATIC)
                                 : sqlite3_bind_double(statement, parameter, value);
    }
};

SqliteDatabase Open(const std::filesystem::path& file)
{
    std::filesystem::create_directories(file.parent_path());
    return SqliteDatabase(file);
}

/// Damage can make rows go missing without any error in reading the rest.
bool IsSound(SqliteDatabase& database)
{
    const auto check = database.Prepare("PRAGMA integrity_check(1)");
    return database.Step(check) && BytesAt(check.get(), 0) == "ok";
}

} // namespace

SqliteStore::SqliteStore(const std::filesystem::path& dataFolder)
    : _file(std::filesystem::absolute(dataFolder / "prefs.db"))
{
}

Engine::PrefEntries SqliteStore::Load()
{
    SqliteDatabase database = Open(_file);
    if (!IsSound(database))
        throw std::runtime_error(_file.string() + " is damaged");
    if (!database.Step(database.Prepare("SELECT 1 FROM sqlite_master")))
        return {};

    Engine::PrefEntries entries;
    const auto rows = database.Prepare("SELECT key, type, value FROM prefs");
    while (database.Step(rows))
    {
        const std::string_view key = BytesAt(rows.get(), 0);
        if (std::optional<PrefValue> value = ValueAt(rows.get(), 2, BytesAt(rows.get(), 1)))
            entries.emplace(key, std::move(*value));
        else
            Engine::Log::Warning("The saved value \"{}\" cannot be read, and counts as missing.", key);
    }
    return entries;
}

// Closing the database after a throw rolls the transaction back.
void SqliteStore::Write(const Engine::PrefsBatch& batch)
{
    SqliteDatabase database = Open(_file);
    // EXTRA also syncs the removal of the journal, which is what makes a commit outlast a power cut.
    database.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    database.Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
    if (batch.deletesAll)
        database.Execute("DELETE FROM prefs");

    const auto insert = database.Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : batch.entries)
    {
        database.Check(Bind{insert.get(), 1}(key));
        database.Check(Bind{insert.get(), 2}(kTypeNames[value.index()]));
        database.Check(std::visit(Bind{insert.get(), 3}, value));
        database.Step(insert);
        database.Check(sqlite3_reset(insert.get()));
    }
    database.Execute("COMMIT");
}

} // namespace Platform
