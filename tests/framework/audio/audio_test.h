#pragma once

#include "engine/core/log.h"
#include "engine/device/prefs_store.h"
#include "tests/support/tone.h"
#include "tests/support/world_test.h"

#include <fmt/core.h>

#include <mutex>
#include <string>
#include <vector>

/// Keeps what the preferences stored from one world to the next, as the disk would.
class KeptPrefs final : public Engine::PrefsStore
{
public:
    Engine::PrefEntries Load() override
    {
        const std::scoped_lock lock(_mutex);
        return _entries;
    }

    void Write(const Engine::PrefsBatch& batch) override
    {
        const std::scoped_lock lock(_mutex);
        if (batch.deletesAll)
            _entries.clear();
        for (const auto& [key, value] : batch.entries)
            _entries.insert_or_assign(key, value);
    }

private:
    std::mutex _mutex;
    Engine::PrefEntries _entries;
};

/// A world without a sound card, with short clips named "clip_00" and up, a one-second "second" and a two-second
/// "long". It also keeps the warnings.
class AudioTest : public WorldTest
{
protected:
    static constexpr int kClips = 70;

    void SetUp() override
    {
        Engine::Log::Written().Subscribe(_listener, [this](const Engine::LogLine& line) {
            if (line.level == Engine::LogLevel::Warning)
                _warnings.push_back(line.message);
        });
        WorldTest::SetUp();
    }

    void Configure(Engine::WorldSetup& setup) override
    {
        setup.prefsStore = &prefs;
        if (_clipsWritten)
            return;
        for (int index = 0; index < kClips; ++index)
            assets.Write(fmt::format("sounds/{}.wav", Clip(index)), Tone(440, 0.1));
        assets.Write("sounds/second.wav", Tone(440, 1));
        assets.Write("sounds/long.wav", Tone(440, 2));
        _clipsWritten = true;
    }

    static std::string Clip(int index) { return fmt::format("clip_{:02}", index); }

    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }

    KeptPrefs prefs;

private:
    Engine::Referent _listener;
    std::vector<std::string> _warnings;
    bool _clipsWritten = false;
};
