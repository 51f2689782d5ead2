/*
 * Supplies the shared scene and helpers for tests of pads that the player stands on. LoadPads
 * writes the player's tuning, builds the scene around the objects a test passes in, completes the
 * manager registry and clears the loading flag, so it must run before the other helpers are used.
 * A test then sets money or goods, moves the player with MoveTo and lets frames pass. DoorSpot
 * builds the text of one such pad, ready to be passed to LoadPads.
 */
#pragma once

#include "engine/scene/scene.h"
#include "game/characters/player.h"
#include "game/core/analytics_manager.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/sound_manager.h"
#include "game/game_components.h"
#include "game/interface/guide_manager.h"
#include "tests/support/world_test.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// A cafe floor with the managers, the HUD, the pools of goods and bills, one stage with the test's pads on it and
/// the player waiting far away. The camera does not follow unless a test says so.
class PadTest : public WorldTest
{
protected:
    // Matches the player's position and the stage's firstPosition in the scene below, far from
    // pads near the origin. Keep the three in step.
    static constexpr Engine::Vec3 kAway{40, 0, 40};

    void Configure(Engine::WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    /// `objects` go on the stage, a comma-separated list of scene objects; a bill is worth `moneyUnit`.
    void LoadPads(std::string_view objects, int moneyUnit = 1, bool isFollowingMode = false)
    {
        // Written before the scene loads, because the stage in it refers to this asset by name.
        assets.Write("design/test_player.json", R"({"_maxCount": [10], "_moveSpeed": [3], "_priceUp": [1]})");
        // Just two plain brace pairs are placeholders, filled in order by `moneyUnit` and
        // `objects`; doubled ones are literal braces. fmt does not parse the inserted text again,
        // so `objects` must arrive as finished JSON with single braces.
        LoadScene(fmt::format(R"([
          {{"name": "Pools", "components": {{"ObjectPoolManager": {{
            "_itemObjectParent": "Items", "_particleObjectParent": "Effects",
            "_itemObjectPool": [
              {{"prefab": "@goods/bill"}}, {{"prefab": "@goods/coffee"}}, {{"prefab": "@goods/coffee_package"}},
              {{"prefab": "@goods/empty_cup"}}, {{"prefab": "@goods/coffee"}}, {{"prefab": "@goods/coffee_package"}},
              {{"prefab": "@goods/coffee"}}, {{"prefab": "@goods/coffee_package"}}, {{"prefab": "@goods/coffee"}},
              {{"prefab": "@goods/coffee_package"}}, {{"prefab": "@goods/doughnut"}}, {{"prefab": "@goods/doughnut"}}],
            "_uiEffectObjectParent": "Effects", "_uiEffectObjectPool": [{{"prefab": "/Templates/Star"}}],
            "_particleObjectPool": [{{}}, {{}}, {{"prefab": "/Templates/Effect"}}, {{}}, {{}}, {{}},
                                    {{"prefab": "/Templates/Effect"}}]}}}},
           "children": [{{"name": "Items"}}, {{"name": "Effects"}}]}},
          {{"name": "Templates", "active": false, "children": [{{"name": "Effect"}},
            {{"name": "Star", "components": {{"CanvasRect": {{"size": 40}}, "CanvasImage": {{"sprite": "star"}}}}}}]}},
          {{"name": "Camera", "position": [-20, 20, -25], "rotation": [32, 38.7, 0],
           "components": {{"Camera": {{}}, "FollowCamera": {{}}}}}},
          {{"name": "Managers", "components": {{"SoundManager": {{}},
            "AnalyticsManager": {{}}}}}},
          {{"name": "Arrow", "active": false, "components": {{"GuideArrow": {{"_model": "Model"}}}},
           "children": [{{"name": "Model"}}]}},
          {{"name": "Guide", "components": {{"GuideManager": {{"_guideArrow": "/Arrow"}}}}}},
          {{"name": "Interface", "template": "interface/hud"}},
          {{"name": "Game", "components": {{"GameManager": {{"_stageDatas": ["/Stage"], "_player": "/Player",
            "instanceSave": false}}}}}},
          {{"name": "Player", "position": [40, 0, 40], "components": {{"CapsuleCollider": {{}}, "NavAgent": {{}},
            "Player": {{"_thisAgent": ".", "_itemParent": "Carry", "_modelSources": ["Model"],
              "_animatorSources": ["Model"]}}}},
           "children": [{{"name": "Carry", "position": [0, 0.9, 0.7]}},
                        {{"name": "Model", "components": {{"Animator": {{"controller": "stations/station"}}}}}}]}},
          {{"name": "Stage", "active": false, "components": {{"Stage": {{"stageObject": ".",
            "_moneyUnit": {}, "_playerData": "test_player", "firstPosition": [40, 0, 40]}}}},
           "children": [{}]}}
        ])",
                              moneyUnit, objects));
        // Managers that do not enter themselves yet.
        Fill(Singletons::soundManager);
        Fill(Singletons::objectPoolManager);
        Fill(Singletons::analyticsManager);
        Fill(Singletons::followCamera);
        Fill(Singletons::guideManager);
        // Payment and panels wait while the game is loading, so the flag is cleared here; a test
        // that wants that hold sets it again after this call.
        Game().isLoading = false;
        FollowCamera::Instance()->IsFollowingMode = isFollowingMode;
        // One frame passes with the flags in place, so the test starts on a scene that has already
        // been updated once.
        Step();
    }

    // Takes the manager's own instance for an empty entry and keeps an entry that is already set,
    // so a manager that does register itself is not replaced.
    template <class Manager>
    static void Fill(Engine::Ref<Manager>& entry)
    {
        if (!entry)
            entry = Manager::Instance();
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static Player& ThePlayer() { return Game().Player(); }
    static GuideManager& Guide() { return *GuideManager::Instance(); }
    // Sets the position outright, with no walk in between. Triggers hear of it in later frames, so
    // a test has to step before it checks for entering or leaving.
    static void MoveTo(Engine::Vec3 position) { ThePlayer().Transform().SetPosition(position); }
    // Reads the object's own flag and finds inactive objects as well. The path must exist, as the
    // result is used without a null check.
    static bool IsActive(std::string_view path) { return Engine::Scene::Find(path)->IsActive(); }

    /// Gives the player `count` goods of `kind`, as if picked up.
    static void Carry(ItemType kind, int count)
    {
        for (int i = 0; i < count; ++i)
            ThePlayer().CreateItem(kind);
        // Recounts once after the whole stack is made, so that ItemCount agrees with what the
        // player carries.
        Game().ItemCountInit();
    }
};

/// A door spot at the origin with its price, the door and the blocker beside it.
inline std::string DoorSpot(std::string_view price)
{
    // `price` is a JSON list of costs, such as one entry with itemType Money and itemCount 5. Door
    // and blocker are siblings of the spot and share one position; the door starts inactive and
    // the blocker active, so opening the door swaps them. The gauge and the price label are found
    // by name among the spot's children.
    return fmt::format(R"(
      {{"name": "DoorSpot", "components": {{"BoxTrigger": {{"size": [2, 1, 2]}},
        "DoorCreateArea": {{"slide": "Gauge", "priceText": "Price", "door": "../Door", "block": "../Block",
                            "createCost": {}}}}},
       "children": [{{"name": "Gauge"}}, {{"name": "Price", "scale": 0.01, "components": {{"WorldCanvas": {{}}, "CanvasRect": {{"size": [200, 100]}}, "Label": {{}}}}}}]}},
      {{"name": "Door", "position": [0, 0, 3], "active": false}},
      {{"name": "Block", "position": [0, 0, 3]}})",
                       price);
}
