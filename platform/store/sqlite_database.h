#pragma once

#include <filesystem>
#include <memory>
#include <stdexcept>

struct sqlite3;
struct sqlite3_stmt;

namespace Platform
{

/// A failure of SQLite, with its primary result code.
class SqliteError : public std::runtime_error
{
public:
    SqliteError(const std::string& message, int code) : std::runtime_error(message), _code(code) {}

    int Code() const { return _code; }
    /// Whether the file holds something that is not a sound database, as opposed to one that cannot be got at.
    bool IsDamage() const;

private:
    int _code;
};

/// An open SQLite file. Every failure is thrown, with the file's name in the message.
class SqliteDatabase
{
public:
    using Statement = std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)>;

    /// Creates the file if there is none, and opens it for reading only if it cannot be written.
    explicit SqliteDatabase(std::filesystem::path file);

    void Execute(const char* sql);
    Statement Prepare(const char* sql);
    /// True when there is a row to read.
    bool Step(const Statement& statement);

    /// Throws unless `result`, a code that SQLite returned, means success.
    void Check(int result) const;

private:
    std::filesystem::path _file;
    std::unique_ptr<sqlite3, int (*)(sqlite3*)> _connection;
};

} // namespace Platform
