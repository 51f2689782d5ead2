#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Quillet::Core
{

/// Whole files in the persistent data folder, their names and contents optionally Base64 of UTF-16 text. A write
/// replaces the old file only once the new one is complete on the disk.
class FileSaveUtil
{
public:
    /// True once the file is stored. A failure is logged, and leaves the old file as it was.
    static bool Save(std::string_view fileName, std::string_view data, bool useEncodeFileName, bool useEncodeData);
    /// Empty when there is no such file, and for one that cannot be read or decoded, which is logged.
    static std::string Load(std::string_view fileName, bool useEncodeFileName, bool useEncodeData);

    /// Moves a file that cannot be read out of the way of a new one, to a name beside it that nothing has yet, and
    /// gives that name; nothing when it could not be moved, which is logged. Nothing is ever replaced.
    static std::optional<std::string> SetAside(std::string_view fileName, bool useEncodeFileName);
    /// True when there is such a file and it is not empty, or cannot even be read to tell.
    static bool HoldsSomething(std::string_view fileName, bool useEncodeFileName);

    /// Raw bytes; nothing is written for absent data.
    static bool SaveBytes(std::string_view fileName, const std::optional<std::string>& data, bool useEncodeFileName);
    /// Nothing for an empty name, a missing file or a failure.
    static std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName);
};

} // namespace Quillet::Core
