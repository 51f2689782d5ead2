#pragma once

#include "engine/core/service.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine
{

class FileStore;

/// Tests as true for a success.
struct [[nodiscard]] FileResult
{
    /// What went wrong, for the caller to log.
    std::string error;
    /// The bytes that were read.
    std::string content;

    explicit operator bool() const { return error.empty(); }
};

/// Files in the persistent data folder, by names such as "profile" or "shots/cafe.png". A name that is empty, absolute
/// or has a ".." in its path is refused with a logged error. The calls wait for the disk: they are not for every frame.
class Files : public Service<Files>
{
public:
    static bool Exists(std::string_view name);
    static FileResult Read(std::string_view name);
    /// Replaces the file in one go and durably: a failure or a crash never leaves half of one.
    static FileResult Write(std::string_view name, std::string_view content);
    static FileResult Delete(std::string_view name);
    /// Refused when `to` names a file already, which so stays as it was.
    static FileResult Rename(std::string_view from, std::string_view to);

    /// Without a store the files last as long as the world.
    explicit Files(FileStore* store);
    ~Files();

private:
    std::unique_ptr<FileStore> _memory;
    FileStore& _store;
};

} // namespace Engine
