/*
 * Takes an exclusive flock on a file in the data folder and holds it through the open descriptor.
 */
#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <system_error>

namespace Platform
{

FolderLock::FolderLock(const std::filesystem::path& dataFolder)
{
    std::filesystem::create_directories(dataFolder);
    const std::filesystem::path file = dataFolder / "lock";
    // O_CLOEXEC keeps a program started by the game from inheriting the descriptor, which would
    // hold the lock on after the game ends.
    _file = open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (_file < 0)
        throw std::system_error(errno, std::generic_category(), "cannot lock " + file.string());
    int result = 0;
    // LOCK_NB fails at once instead of waiting; only a call interrupted by a signal is repeated.
    while ((result = flock(_file, LOCK_EX | LOCK_NB)) != 0 && errno == EINTR)
    {
    }
    if (result == 0)
        return;
    // Kept because close may overwrite errno.
    const int error = errno;
    close(_file);
    if (error == EWOULDBLOCK)
        throw std::runtime_error("another game is running on " + std::filesystem::absolute(dataFolder).string() +
                                 "; this one leaves it alone");
    throw std::system_error(error, std::generic_category(), "cannot lock " + file.string());
}

FolderLock::~FolderLock()
{
    // Closing the file lets the lock go.
    close(_file);
}

} // namespace Platform
