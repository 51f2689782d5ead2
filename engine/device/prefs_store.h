#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

namespace Engine
{

using PrefValue = std::variant<int32_t, float, std::string, bool>;
using PrefEntries = std::map<std::string, PrefValue, std::less<>>;

/// The changes of one or more whole frames.
struct PrefsBatch
{
    /// Everything stored is deleted before `entries` are written.
    bool deletesAll = false;
    PrefEntries entries;

    bool IsEmpty() const { return !deletesAll && entries.empty(); }

    /// Makes this the batch that has the effect of itself followed by `later`.
    void Append(PrefsBatch later)
    {
        if (!later.deletesAll)
            later.entries.merge(entries);
        deletesAll = deletesAll || later.deletesAll;
        entries = std::move(later.entries);
    }
};

/// Where the preferences outlast the process. Both calls throw when they fail; they never overlap.
class PrefsStore
{
public:
    virtual ~PrefsStore() = default;

    /// Called once by each world, before any write. If it fails, that world writes nothing.
    virtual PrefEntries Load() = 0;

    /// Stores the whole batch durably or none of it. Called off the game's thread.
    virtual void Write(const PrefsBatch& batch) = 0;

    /// Called once a world that loaded the store has stored all it had and will write no more, as when the game
    /// quits. Failures are the store's own to log.
    virtual void Close() {}
};

} // namespace Engine
