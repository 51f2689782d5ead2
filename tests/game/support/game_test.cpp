/*
 * Builds the small cafe that game tests start from and keeps their preferences in memory.
 * `Configure` hands the world its store, component types, version and empty design files;
 * `LoadCafe` then writes the scene as JSON, loads it and runs one frame.
 */
#include "tests/game/support/game_test.h"

#include "game/core/singletons.h"
#include "game/game_components.h"

#include <fmt/format.h>

Engine::PrefEntries KeptPrefs::Load()
{
    // The copy is made while the lock is held, so the caller can read it without one.
    const std::scoped_lock lock(_lock);
    return _entries;
}

void KeptPrefs::Write(const Engine::PrefsBatch& batch)
{
    const std::scoped_lock lock(_lock);
    // Clearing comes first, so that entries written in the same batch as a delete survive it.
    if (batch.deletesAll)
        _entries.clear();
    for (const auto& [key, value] : batch.entries)
        _entries.insert_or_assign(key, value);
}

void KeptPrefs::Put(const std::string& key, Engine::PrefValue value)
{
    const std::scoped_lock lock(_lock);
    _entries.insert_or_assign(key, std::move(value));
}

void GameTest::Configure(Engine::WorldSetup& setup)
{
    setup.prefsStore = &prefs;
    AddGameComponents(setup.componentTypes);
    setup.facts.version = version;
    // The stages name these two files as their player and worker data.
    assets.Write("design/player.json", "{}");
    assets.Write("design/worker.json", "{}");
}

void GameTest::LoadCafe(const Cafe& cafe)
{
    std::string stages;
    std::string stageList;
    for (int i = 0; i < cafe.stageCount; ++i)
    {
        const bool isFirst = i == 0;
        // Only the first stage gets the test's fields and objects. Each stage ends in a comma,
        // which is valid because the game object follows further down.
        stages += fmt::format(R"({{"name": "Stage{0}", "components": {{"Stage": {{"stageObject": "Root",
            "_playerData": "player", "workerData": "worker", "firstPosition": [1, 0, 2]{1}{2}}}}},
            "children": [{{"name": "Root", "active": false, "children": [{3}]}}]}},)",
                              i, isFirst && !cafe.stageFields.empty() ? ", " : "", isFirst ? cafe.stageFields : "",
                              isFirst ? cafe.stageObjects : "");
        // This list ends at a bracket, so the comma goes before each entry but the first: two
        // stages give "/Stage0", "/Stage1".
        stageList += fmt::format("{}\"/Stage{}\"", i == 0 ? "" : ", ", i);
    }
    // Managers and game fields bring their comma only when they are not empty, since JSON allows
    // no empty entry.
    LoadScene(fmt::format(R"([
        {{"name": "Camera", "components": {{"FollowCamera": {{}}}}}},
        {0}
        {1}
        {{"name": "Game", "components": {{"GameManager": {{"_stageDatas": [{2}], "_player": "/Player"{3}{4}}}}}}},
        {{"name": "Player", "components": {{"Player": {{}}, "NavAgent": {{}}, "Animator": {{}}}}}}
    ])",
                          stages, cafe.managers.empty() ? "" : cafe.managers + ",", stageList,
                          cafe.gameFields.empty() ? "" : ", ", cafe.gameFields));
    Step();
    // No loading screen runs before these scenes, so the game is taken as loaded once it has started.
    Game().isLoading = false;
}
