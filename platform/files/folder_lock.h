#pragma once

#include <filesystem>

namespace Platform
{

/// Keeps a second game off the data folder for as long as this lives, or until the process ends however it ends.
/// The lock is on the file "lock" in the folder, which is made if need be; nothing else there is touched.
class FolderLock
{
public:
    /// Throws if another game holds the folder, or if the lock cannot be taken.
    explicit FolderLock(const std::filesystem::path& dataFolder);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

private:
    int _file = -1;
};

} // namespace Platform
