#pragma once

#include "engine/device/file_store.h"

namespace Platform
{

/// Files in a folder on the disk, which is made when it is first written to.
class FolderStore final : public Engine::FileStore
{
public:
    explicit FolderStore(const std::filesystem::path& dataFolder) : _folder(std::filesystem::absolute(dataFolder)) {}

    bool Exists(const std::filesystem::path& name) const override;
    std::string Read(const std::filesystem::path& name) const override;
    void Write(const std::filesystem::path& name, std::string_view content) override;
    void Delete(const std::filesystem::path& name) override;
    void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;

private:
    std::filesystem::path _folder;
};

} // namespace Platform
