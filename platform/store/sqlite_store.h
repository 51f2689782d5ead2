#pragma once

#include "engine/device/prefs_store.h"

#include <chrono>
#include <filesystem>

namespace Platform
{

/// The preferences as the table `prefs (key, type, value)` of `prefs.db` in the data folder.
/// The file is open only during a call, so that a failure leaves nothing behind for the next try to trip over.
/// A sound copy of it, `prefs.copy.db`, is kept now and then in play and when the game closes the store; a damaged
/// store is set aside under a name of its own and the game goes on from that copy.
class SqliteStore final : public Engine::PrefsStore
{
public:
    /// How often a write that goes well also refreshes the copy.
    static constexpr std::chrono::minutes kCopyEvery{2};

    /// The folder is made when it is first needed.
    explicit SqliteStore(const std::filesystem::path& dataFolder,
                         std::chrono::steady_clock::duration copyEvery = kCopyEvery);

    /// A row whose value does not fit its type is left out, with a warning.
    Engine::PrefEntries Load() override;
    void Write(const Engine::PrefsBatch& batch) override;
    /// Refreshes the copy.
    void Close() override;

    /// Replaces the copy with what the store holds now, unless the store is damaged or empty. Throws on failure.
    void KeepCopy();

private:
    void WriteBatch(const Engine::PrefsBatch& batch);
    /// Logs it, rather than throw: a copy that cannot be made costs no save.
    void TryKeepCopy();

    std::filesystem::path _file;
    std::filesystem::path _copy;
    std::chrono::steady_clock::duration _copyEvery;
    std::chrono::steady_clock::time_point _nextCopy;
};

} // namespace Platform
