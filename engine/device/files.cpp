/*
 * Passes each file call through `Attempt`, which checks the name, brings it to normal form and
 * turns a store's exception into the error text of a `FileResult`. The store is the one given, or
 * else a map in memory that fails in the same way, by throwing.
 */
#include "engine/device/files.h"

#include "engine/core/log.h"
#include "engine/device/file_store.h"

#include <algorithm>
#include <map>

namespace Engine
{
namespace
{

using Path = std::filesystem::path;

class MemoryFileStore final : public FileStore
{
public:
    bool Exists(const Path& name) const override { return _files.contains(name); }
    void Write(const Path& name, std::string_view content) override { _files[name] = content; }
    void Delete(const Path& name) override { _files.erase(name); }

    void Rename(const Path& from, const Path& to) override
    {
        if (Exists(to))
            throw Error("there is a file " + to.string() + " already");
        // The right side runs first, so a missing `from` throws before an entry for `to` is made.
        _files[to] = Read(from);
        _files.erase(from);
    }

    std::string Read(const Path& name) const override
    {
        if (!Exists(name))
            throw Error("there is no file " + name.string());
        return _files.at(name);
    }

private:
    std::map<Path, std::string> _files;
};

// ".." is refused as a whole path element, even in "a/../b", while "a..b" passes. "shots/" fails
// for want of a file name.
bool NamesAFileInside(const Path& name)
{
    // The system would end the name at a NUL, and so see another than the one checked here.
    return name.is_relative() && name.has_filename() && name.filename() != "." &&
           name.native().find('\0') == std::string::npos && std::find(name.begin(), name.end(), "..") == name.end();
}

template <class Action>
FileResult Attempt(const Path& name, Action&& action)
{
    FileResult result;
    if (!NamesAFileInside(name))
    {
        result.error = fmt::format("\"{}\" does not name a file inside the data folder", name.c_str());
        Log::Error("{}", result.error);
        return result;
    }
    try
    {
        // In normal form "shots/./cafe.png" and "shots/cafe.png" reach the store as one name.
        action(name.lexically_normal(), result.content);
    }
    catch (const std::exception& failure)
    {
        result.error = failure.what();
    }
    return result;
}

} // namespace

bool Files::Exists(std::string_view name)
{
    bool exists = false;
    return Attempt(name, [&](const Path& path, std::string&) { exists = Instance()._store.Exists(path); }) && exists;
}

FileResult Files::Read(std::string_view name)
{
    return Attempt(name, [](const Path& path, std::string& content) { content = Instance()._store.Read(path); });
}

FileResult Files::Write(std::string_view name, std::string_view content)
{
    return Attempt(name, [=](const Path& path, std::string&) { Instance()._store.Write(path, content); });
}

FileResult Files::Delete(std::string_view name)
{
    return Attempt(name, [](const Path& path, std::string&) { Instance()._store.Delete(path); });
}

FileResult Files::Rename(std::string_view from, std::string_view to)
{
    // Here `Attempt` only reports and logs the bad target: the name fails the same test again, so
    // the empty action never runs.
    if (!NamesAFileInside(to))
        return Attempt(to, [](const Path&, std::string&) {});
    // `Attempt` normalises only the name it is given, so the target is normalised here.
    return Attempt(from, [to = Path(to).lexically_normal()](const Path& path, std::string&) {
        Instance()._store.Rename(path, to);
    });
}

// `_memory` is declared before `_store`, so it is already filled when the reference binds to it.
Files::Files(FileStore* store)
    : _memory(store ? nullptr : std::make_unique<MemoryFileStore>()),
      _store(store ? *store : *_memory)
{
}

// Defined here because deleting the `FileStore` needs its full type, which the header only
// declares.
Files::~Files() = default;

} // namespace Engine
