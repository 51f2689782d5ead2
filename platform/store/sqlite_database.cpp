/*
 * Wraps an SQLite connection and its statements in owning pointers and passes result codes through
 * one check that turns failures into exceptions.
 */
#include "platform/store/sqlite_database.h"

#include <fmt/core.h>
#include <sqlite3.h>

namespace Platform
{
namespace
{

/// How long to wait for another program that has the file locked.
constexpr int kBusyMilliseconds = 1000;

} // namespace

bool SqliteError::IsDamage() const
{
    return _code == SQLITE_CORRUPT || _code == SQLITE_NOTADB;
}

SqliteDatabase::SqliteDatabase(std::filesystem::path file) : _file(std::move(file)), _connection(nullptr, sqlite3_close)
{
    sqlite3* connection = nullptr;
    const int result = sqlite3_open_v2(_file.c_str(), &connection, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    // Ownership is taken before the check: SQLite usually hands back a connection even when
    // opening fails, and it must be closed and can supply the error message.
    _connection.reset(connection);
    Check(result);
    Check(sqlite3_busy_timeout(connection, kBusyMilliseconds));
}

void SqliteDatabase::Execute(const char* sql)
{
    Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

SqliteDatabase::Statement SqliteDatabase::Prepare(const char* sql)
{
    sqlite3_stmt* statement = nullptr;
    Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
    return {statement, sqlite3_finalize};
}

bool SqliteDatabase::Step(const Statement& statement)
{
    const int result = sqlite3_step(statement.get());
    Check(result);
    return result == SQLITE_ROW;
}

void SqliteDatabase::Check(int result) const
{
    // Row and done are successes of a step. The mask reduces an extended code to its primary one:
    // 266 & 0xff is 10.
    if (result != SQLITE_OK && result != SQLITE_ROW && result != SQLITE_DONE)
        throw SqliteError(fmt::format("{}: {}", _file.string(), sqlite3_errmsg(_connection.get())), result & 0xff);
}

} // namespace Platform
