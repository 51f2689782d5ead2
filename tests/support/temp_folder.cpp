/*
 * Makes a uniquely named folder under the system's temporary directory, fills it on request and
 * removes the whole tree on destruction.
 */
#include "tests/support/temp_folder.h"

#include <cstdlib>
#include <fstream>

TempFolder::TempFolder()
{
    std::string pattern = std::filesystem::temp_directory_path() / "tablehop-test-XXXXXX";
    // mkdtemp overwrites the six X's in place, so afterwards `pattern` is the real path.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make " + pattern);
    _path = pattern;
}

TempFolder::~TempFolder()
{
    // With an error code remove_all reports failure there instead of throwing a filesystem error
    // out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}

void TempFolder::Write(const std::filesystem::path& file, std::string_view content) const
{
    std::filesystem::create_directories((_path / file).parent_path());
    std::ofstream(_path / file, std::ios::binary) << content;
}
