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

    /// Raw bytes; nothing is written for absent data.
    static bool SaveBytes(std::string_view fileName, const std::optional<std::string>& data, bool useEncodeFileName);
    /// Nothing for an empty name, a missing file or a failure.
    static std::optional<std::string> LoadBytes(std::string_view fileName, bool useEncodeFileName);
};

} // namespace Quillet::Core
