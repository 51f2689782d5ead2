#pragma once

#include "engine/device/prefs_store.h"

#include <mutex>

/// A preferences store that outlives the worlds of one test, so that a second world finds what the first saved.
class MemoryStore final : public Engine::PrefsStore
{
public:
    Engine::PrefEntries Load() override
    {
        const std::scoped_lock lock(_mutex);
        return _stored;
    }

    void Write(const Engine::PrefsBatch& batch) override
    {
        const std::scoped_lock lock(_mutex);
        if (batch.deletesAll)
            _stored.clear();
        for (const auto& [key, value] : batch.entries)
            _stored[key] = value;
    }

    /// Stores a value as an earlier run of the game left it.
    void Put(const std::string& key, Engine::PrefValue value)
    {
        const std::scoped_lock lock(_mutex);
        _stored[key] = std::move(value);
    }

    void Clear()
    {
        const std::scoped_lock lock(_mutex);
        _stored.clear();
    }

private:
    std::mutex _mutex;
    Engine::PrefEntries _stored;
};
