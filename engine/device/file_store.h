#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace Engine
{

/// The files of the persistent data folder. Names are relative and known to stay inside it. Failures are thrown.
class FileStore
{
public:
    virtual ~FileStore() = default;

    /// Only says no when it is sure, so that a file that cannot be looked at is not taken for a missing one.
    virtual bool Exists(const std::filesystem::path& name) const = 0;
    virtual std::string Read(const std::filesystem::path& name) const = 0;

    /// Makes the folders on the way. However it ends, the file holds all of the old content or all of the new.
    virtual void Write(const std::filesystem::path& name, std::string_view content) = 0;
    /// Deleting what is not there is fine.
    virtual void Delete(const std::filesystem::path& name) = 0;
    /// Gives a file another name in one go. A file that already has the new name is never replaced: that throws.
    virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
};

} // namespace Engine
