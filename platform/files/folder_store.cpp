#include "platform/files/folder_store.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdio>

namespace Platform
{
namespace
{

namespace fs = std::filesystem;

/// An open file or folder whose every failure is thrown.
class Descriptor
{
public:
    Descriptor(fs::path path, int flags) : _path(std::move(path))
    {
        _number = Call([&] { return open(_path.c_str(), flags | O_CLOEXEC, S_IRUSR | S_IWUSR); });
    }

    ~Descriptor() { close(_number); }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;

    std::string ReadAll() const
    {
        std::string content;
        std::array<char, 16384> piece{};
        while (const ssize_t count = Call([&] { return read(_number, piece.data(), piece.size()); }))
            content.append(piece.data(), static_cast<size_t>(count));
        return content;
    }

    void WriteAll(std::string_view rest) const
    {
        while (!rest.empty())
            rest.remove_prefix(static_cast<size_t>(Call([&] { return write(_number, rest.data(), rest.size()); })));
    }

    void Sync() const
    {
        Call([&] { return fsync(_number); });
    }

private:
    template <class SystemCall>
    std::invoke_result_t<SystemCall> Call(SystemCall call) const
    {
        auto result = call();
        while (result < 0 && errno == EINTR)
            result = call();
        if (result < 0)
            throw std::system_error(errno, std::generic_category(), _path.native());
        return result;
    }

    fs::path _path;
    int _number = -1;
};

} // namespace

bool FolderStore::Exists(const fs::path& name) const
{
    std::error_code ignored;
    return fs::status(_folder / name, ignored).type() != fs::file_type::not_found;
}

std::string FolderStore::Read(const fs::path& name) const
{
    return Descriptor(_folder / name, O_RDONLY).ReadAll();
}

void FolderStore::Write(const fs::path& name, std::string_view content)
{
    const fs::path file = _folder / name;
    // Always the same name, so that what a crash leaves behind goes with the next write.
    const fs::path draft = file.parent_path() / ("." + file.filename().native() + ".draft");
    fs::create_directories(file.parent_path());
    try
    {
        const Descriptor out(draft, O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW);
        out.WriteAll(content);
        out.Sync();
        fs::rename(draft, file);
    }
    catch (...)
    {
        unlink(draft.c_str());
        throw;
    }
    // The new name is only safe from a power cut once the folder is on the disk too.
    Descriptor(file.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

void FolderStore::Delete(const fs::path& name)
{
    fs::remove(_folder / name);
}

void FolderStore::Rename(const fs::path& from, const fs::path& to)
{
    const fs::path target = _folder / to;
    fs::create_directories(target.parent_path());
    // The system itself refuses to replace: a check before the move would leave a moment for another file.
    if (renameat2(AT_FDCWD, (_folder / from).c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) != 0)
        throw std::system_error(errno, std::generic_category(), (_folder / from).native() + " -> " + target.native());
    Descriptor(target.parent_path(), O_RDONLY | O_DIRECTORY).Sync();
}

} // namespace Platform
