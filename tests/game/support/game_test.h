#pragma once

#include "engine/device/prefs_store.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "tests/support/world_test.h"

#include <mutex>
#include <string>
#include <string_view>

/// Preferences that outlast a world, so that a test can start the game again on what it saved.
class KeptPrefs final : public Engine::PrefsStore
{
public:
    Engine::PrefEntries Load() override;
    void Write(const Engine::PrefsBatch& batch) override;

    /// Sets an entry as if an earlier run had saved it.
    void Put(const std::string& key, Engine::PrefValue value);

private:
    std::mutex _lock;
    Engine::PrefEntries _entries;
};

/// A world that knows the game's components, with a small cafe: a camera, one or more stages, the game manager and
/// the player. Each test writes the stage's insides and fields.
class GameTest : public WorldTest
{
protected:
    struct Cafe
    {
        /// Fields of the first stage's `Stage` component, as JSON members without braces.
        std::string stageFields;
        /// Children of the first stage's root, as JSON objects without brackets.
        std::string stageObjects;
        /// More top-level objects, before the game manager.
        std::string managers;
        int stageCount = 1;
        /// Fields of the game manager, as JSON members without braces.
        std::string gameFields;
    };

    void Configure(Engine::WorldSetup& setup) override;

    /// Loads the cafe and runs its first frame; the game then counts as loaded.
    void LoadCafe(const Cafe& cafe);

    static GameManager& Game() { return *Singletons::gameManager; }

    /// The version the device reports; set before loading.
    std::string version = "1.0.0";
    KeptPrefs prefs;
};
