#pragma once

#include <filesystem>
#include <string_view>

/// A fresh folder that goes, with all in it, when the test is over.
class TempFolder
{
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& Path() const { return _path; }

    /// Makes the folders on the way.
    void Write(const std::filesystem::path& file, std::string_view content) const;

private:
    std::filesystem::path _path;
};
