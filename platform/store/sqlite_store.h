#pragma once

#include "engine/device/prefs_store.h"

#include <filesystem>

namespace Platform
{

/// The preferences as the table `prefs (key, type, value)` of `prefs.db` in the data folder.
/// The file is open only during a call, so that a failure leaves nothing behind for the next try to trip over.
class SqliteStore final : public Engine::PrefsStore
{
public:
    /// The folder is made when it is first needed.
    explicit SqliteStore(const std::filesystem::path& dataFolder);

    /// A row whose value does not fit its type is left out, with a warning.
    Engine::PrefEntries Load() override;
    void Write(const Engine::PrefsBatch& batch) override;

private:
    std::filesystem::path _file;
};

} // namespace Platform
