/*
 * Keeps the preferences in one SQLite file and falls back on a second one when the first is
 * damaged. Each load or write opens the database afresh and closes it on the way out, so that the
 * paths and the time of the next copy are all that lasts between calls. Loading checks the whole
 * file before it believes any row; a damaged file is renamed, and the copy is replicated into its
 * place. Writing commits a batch first and then, once enough time has passed, checks the store and
 * replicates it over the copy.
 */
#include "platform/store/sqlite_store.h"

#include "engine/core/log.h"
#include "platform/store/sqlite_database.h"

#include <fcntl.h>
#include <sqlite3.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <optional>
#include <system_error>
#include <utility>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;
using Engine::PrefEntries;
using Engine::PrefValue;

/// What the column `type` holds, in the order of the alternatives of `PrefValue`.
constexpr std::array<std::string_view, std::variant_size_v<PrefValue>> kTypeNames = {"int", "float", "text", "bool"};

// The view points into SQLite's own memory for the row, so it must be used or copied before the
// statement is stepped, reset or finalised. An empty blob gives a null pointer with length 0,
// which makes an empty view.
std::string_view BytesAt(sqlite3_stmt* row, int column)
{
    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(row, column));
    return {bytes, static_cast<size_t>(sqlite3_column_bytes(row, column))};
}

// A value counts when the named type and SQLite's storage class agree. An "int" of 3000000000,
// say, is stored as an integer but does not fit 32 bits, so it gives nothing and the caller skips
// the row.
std::optional<PrefValue> ValueAt(sqlite3_stmt* row, int column, std::string_view type)
{
    // Has to be asked before any getter that may convert the value, since the type is undefined
    // after a conversion.
    const int stored = sqlite3_column_type(row, column);
    if (type == "int" && stored == SQLITE_INTEGER && std::in_range<int32_t>(sqlite3_column_int64(row, column)))
        return sqlite3_column_int(row, column);
    if (type == "bool" && stored == SQLITE_INTEGER)
        return sqlite3_column_int64(row, column) != 0;
    if (type == "text" && stored == SQLITE_TEXT)
        return std::string(BytesAt(row, column));
    if (type == "float" && (stored == SQLITE_FLOAT || stored == SQLITE_INTEGER))
        return static_cast<float>(sqlite3_column_double(row, column));
    // The counterpart of the NaN case in `Bind`: the blob must have exactly the size of a float,
    // and is copied out because its address need not be aligned for one.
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

    // `SQLITE_STATIC` makes SQLite keep the pointer and not the text, so the characters must stay
    // in place until the statement has been stepped.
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

SqliteDatabase Open(const fs::path& file)
{
    fs::create_directories(file.parent_path());
    return SqliteDatabase(file);
}

/// Damage can make rows go missing without any error in reading the rest.
bool IsSound(SqliteDatabase& database)
{
    // The check stops at the first problem, and a sound database answers with the single row "ok".
    const auto check = database.Prepare("PRAGMA integrity_check(1)");
    return database.Step(check) && BytesAt(check.get(), 0) == "ok";
}

bool HasTable(SqliteDatabase& database)
{
    return database.Step(database.Prepare("SELECT 1 FROM sqlite_master WHERE name = 'prefs'"));
}

/// The entries of the file, or nothing if it is damaged. A failure to get at it is thrown.
std::optional<PrefEntries> ReadIfSound(const fs::path& file)
{
    try
    {
        SqliteDatabase database = Open(file);
        if (!IsSound(database))
            return std::nullopt;
        // A database without the table has had nothing saved in it. That is an empty result and
        // not damage, so `Load` does not turn to the copy.
        if (!HasTable(database))
            return PrefEntries{};

        PrefEntries entries;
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
    catch (const SqliteError& error)
    {
        // Damage can also surface as an error from any call above. Other failures go on to the
        // caller, because an empty result here would make `Load` set aside a file that may be
        // perfectly good.
        if (error.IsDamage())
            return std::nullopt;
        throw;
    }
}

// Forces a file, or with `O_DIRECTORY` the names in a folder, out to the disk. A rename outlasts a
// power cut only once its folder is synced.
void Sync(const fs::path& path, int flags)
{
    const int file = open(path.c_str(), flags | O_CLOEXEC);
    const bool isSynced = file >= 0 && fsync(file) == 0;
    // Taken before `close`, which may overwrite it. If `open` failed, `fsync` was skipped and this
    // is still the error of `open`.
    const int error = errno;
    if (file >= 0)
        close(file);
    if (!isSynced)
        throw std::system_error(error, std::generic_category(), path.string());
}

/// Moves `file` to a name beside it that nothing has, and gives that name. What is there already is never replaced.
fs::path SetAside(const fs::path& file)
{
    // For "prefs.db" the names tried are "prefs.damaged.db", "prefs.damaged.2.db",
    // "prefs.damaged.3.db" and so on.
    for (int number = 1;; ++number)
    {
        const std::string suffix = number == 1 ? "" : fmt::format(".{}", number);
        const fs::path aside =
            file.parent_path() / fmt::format("{}.damaged{}{}", file.stem().native(), suffix, file.extension().native());
        const fs::path journal = file.native() + "-journal";
        const fs::path asideJournal = aside.native() + "-journal";
        // Both names must be free, because SQLite finds a journal by the name of its database and
        // the two have to stay a pair.
        if (fs::exists(aside) || fs::exists(asideJournal))
            continue;
        // The journal goes first: one left beside a new file of the old name would be played into it.
        if (fs::exists(journal) &&
            renameat2(AT_FDCWD, journal.c_str(), AT_FDCWD, asideJournal.c_str(), RENAME_NOREPLACE) != 0)
            throw std::system_error(errno, std::generic_category(), "cannot set aside " + journal.string());
        if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, aside.c_str(), RENAME_NOREPLACE) == 0)
        {
            Sync(file.parent_path(), O_RDONLY | O_DIRECTORY);
            return aside;
        }
        // `EEXIST` means that the name was taken after the check above, so the next number is
        // tried.
        if (errno != EEXIST)
            throw std::system_error(errno, std::generic_category(), "cannot set aside " + file.string());
    }
}

/// Replaces `to` in one go by a copy of the database `from`, as it stands after its last commit.
void Replicate(const fs::path& from, const fs::path& to)
{
    // The draft lies in the folder of `to`, since a rename replaces a file in one go only within
    // one file system.
    const fs::path draft = to.parent_path() / ("." + to.filename().native() + ".draft");
    try
    {
        // A draft left by a run that was cut short would make `VACUUM INTO` fail, as it refuses a
        // file that already has content.
        fs::remove(draft);
        {
            SqliteDatabase source(from);
            const auto vacuum = source.Prepare("VACUUM INTO ?");
            source.Check(Bind{vacuum.get(), 1}(std::string_view(draft.native())));
            source.Step(vacuum);
        }
        // The contents must reach the disk before the name does, or a power cut could leave `to`
        // naming a half-written file.
        Sync(draft, O_RDONLY);
        fs::rename(draft, to);
    }
    catch (...)
    {
        // The overload with an error code does not throw, so the failure that led here is the one
        // that the caller sees.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    Sync(to.parent_path(), O_RDONLY | O_DIRECTORY);
}

} // namespace

// Opens nothing yet. The paths are made absolute so that a later change of the working folder does
// not move the store, and the first copy falls due one full interval from now.
SqliteStore::SqliteStore(const fs::path& dataFolder, std::chrono::steady_clock::duration copyEvery)
    : _file(fs::absolute(dataFolder / "prefs.db")),
      _copy(fs::absolute(dataFolder / "prefs.copy.db")),
      _copyEvery(copyEvery),
      _nextCopy(std::chrono::steady_clock::now() + copyEvery)
{
}

PrefEntries SqliteStore::Load()
{
    if (std::optional<PrefEntries> entries = ReadIfSound(_file))
        return std::move(*entries);

    // Reached for damage alone, as other failures have been thrown by now. The damaged file must
    // leave its name before the copy is replicated to it.
    const fs::path aside = SetAside(_file);
    Engine::Log::Error("The saved game is damaged, and is kept as {}.", aside.string());
    if (fs::exists(_copy))
    {
        std::optional<PrefEntries> copied = ReadIfSound(_copy);
        if (copied)
        {
            // The copy is read in full before it is used, and it stays where it is, so it can
            // still serve if the restored file is damaged in turn.
            Replicate(_copy, _file);
            Engine::Log::Warning("The game goes on from its last good copy, {}.", _copy.string());
            return std::move(*copied);
        }
        Engine::Log::Error("The copy of the saved game is damaged too. It is kept as {}.", SetAside(_copy).string());
    }
    Engine::Log::Warning("There is no good copy of the saved game to go on from: the game starts anew.");
    return {};
}

// Closing the database after a throw rolls the transaction back.
void SqliteStore::Write(const Engine::PrefsBatch& batch)
{
    // A failed save throws from here, so the copy and its timer are left as they were.
    WriteBatch(batch);
    if (std::chrono::steady_clock::now() < _nextCopy)
        return;
    TryKeepCopy();
    // Counted from the end of the attempt, whether it succeeded or not. A copy that fails is thus
    // tried again after an interval and not on every write.
    _nextCopy = std::chrono::steady_clock::now() + _copyEvery;
}

void SqliteStore::Close()
{
    TryKeepCopy();
}

void SqliteStore::KeepCopy()
{
    if (!fs::exists(_file))
        return;
    {
        SqliteDatabase database(_file);
        // Without this check a damaged store would overwrite the last good copy.
        if (!IsSound(database))
            throw std::runtime_error(_file.string() + " is damaged, so the copy is left as it was");
        // A store without the table must not replace a copy that has one. A table without rows, as
        // after a batch that deletes all, is still copied.
        if (!HasTable(database))
            return;
    }
    Replicate(_file, _copy);
}

void SqliteStore::TryKeepCopy()
{
    try
    {
        KeepCopy();
    }
    catch (const std::exception& error)
    {
        Engine::Log::Warning("No copy of the saved game could be kept: {}", error.what());
    }
}

void SqliteStore::WriteBatch(const Engine::PrefsBatch& batch)
{
    // The calls below form one transaction, so a reader finds either the whole batch or none of
    // it. `BEGIN IMMEDIATE` takes the write lock at once, before anything has changed.
    SqliteDatabase database = Open(_file);
    // EXTRA also syncs the removal of the journal, which is what makes a commit outlast a power cut.
    database.Execute("PRAGMA synchronous = EXTRA; BEGIN IMMEDIATE");
    // `value` has no declared type, so SQLite stores what is bound without converting it, and
    // `ValueAt` can rely on the storage class.
    database.Execute("CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY, type TEXT NOT NULL, value)");
    if (batch.deletesAll)
        database.Execute("DELETE FROM prefs");

    // The deletion comes before the insertions, so a batch that has both leaves just its own
    // entries. An entry whose key exists replaces that row.
    const auto insert = database.Prepare("INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?, ?, ?)");
    for (const auto& [key, value] : batch.entries)
    {
        database.Check(Bind{insert.get(), 1}(key));
        database.Check(Bind{insert.get(), 2}(kTypeNames[value.index()]));
        // The variant picks the overload of `Bind`. The value stays inside `batch`, so pointers
        // bound to it hold until the step.
        database.Check(std::visit(Bind{insert.get(), 3}, value));
        database.Step(insert);
        // A statement that has been stepped refuses new bindings until it is reset.
        database.Check(sqlite3_reset(insert.get()));
    }
    database.Execute("COMMIT");
}

} // namespace Platform
