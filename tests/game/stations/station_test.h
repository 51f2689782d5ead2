#pragma once

#include "game/characters/player.h"
#include "game/core/game_manager.h"
#include "game/game_components.h"
#include "game/stations/item.h"
#include "tests/support/world_test.h"

#include <fmt/format.h>

#include <string>
#include <string_view>

/// A cafe floor with the managers, the pools of goods and bills, one stage and the player standing at the origin,
/// far from the stations until a test walks it over. `LoadStation` adds the test's own objects to the stage.
class StationTest : public WorldTest
{
protected:
    /// Where the player waits between visits.
    static constexpr Engine::Vec3 kAway{40, 0, 40};

    void Configure(Engine::WorldSetup& setup) override { AddGameComponents(setup.componentTypes); }

    /// `objects` go on the stage, a comma-separated list of scene objects. `stageFields` and `stageComponents`,
    /// each beginning with a comma, add to the stage's own component and to the components of its root.
    void LoadStation(std::string_view objects, int capacity = 5, std::string_view stageFields = "",
                     std::string_view stageComponents = "")
    {
        assets.Write("design/test_player.json",
                     fmt::format(R"({{"_maxCount": [{}], "_moveSpeed": [3], "_priceUp": [1]}})", capacity));
        LoadScene(fmt::format(R"([
          {{"name": "Pools", "components": {{"ObjectPoolManager": {{
            "_itemObjectParent": "Items", "_garbageObjectParent": "Garbage",
            "_itemObjectPool": [
              {{"prefab": "@goods/bill", "initCount": 0}}, {{"prefab": "@goods/coffee", "initCount": 0}},
              {{"prefab": "@goods/coffee_package", "initCount": 0}}, {{"prefab": "@goods/empty_cup", "initCount": 0}},
              {{"prefab": "@goods/coffee", "initCount": 0}}, {{"prefab": "@goods/coffee_package", "initCount": 0}},
              {{"prefab": "@goods/coffee", "initCount": 0}}, {{"prefab": "@goods/coffee_package", "initCount": 0}},
              {{"prefab": "@goods/coffee", "initCount": 0}}, {{"prefab": "@goods/coffee_package", "initCount": 0}},
              {{"prefab": "@goods/doughnut", "initCount": 0}}, {{"prefab": "@goods/doughnut", "initCount": 0}}],
            "_garbageObjectPool": [{{"prefab": "@goods/garbage_1"}}, {{"prefab": "@goods/garbage_2"}},
                                   {{"prefab": "@goods/garbage_3"}}]}}}},
           "children": [{{"name": "Items"}}, {{"name": "Garbage"}}]}},
          {{"name": "Managers", "components": {{"SoundManager": {{}}, "FollowCamera": {{}}, "GuideManager": {{}},
            "AnalyticsManager": {{}}}}}},
          {{"name": "Game", "components": {{"GameManager": {{"_stageDatas": ["/Stage"], "_player": "/Player",
            "instanceSave": false}}}}}},
          {{"name": "Player", "position": [40, 0, 40], "components": {{"CapsuleCollider": {{}}, "NavAgent": {{}},
            "Player": {{"_thisAgent": ".", "_itemParent": "Carry", "_maxObject": "Max", "_modelSources": ["Model"],
              "_animatorSources": ["Model"]}}}},
           "children": [{{"name": "Carry", "position": [0, 0.9, 0.7]}},
                        {{"name": "Max", "position": [0, 2.4, 0], "active": false}},
                        {{"name": "Model", "components": {{"Animator": {{"controller": "stations/station"}}}}}}]}},
          {{"name": "Stage", "active": false, "components": {{"Stage": {{"stageObject": ".",
            "_playerData": "test_player", "firstPosition": [40, 0, 40], "floorMaterials": ["#F9DDB0", "#BCB7A8"],
            "customerCoffeeOrder": {{"itemType": "Coffee", "itemPrice": 5, "minCount": 1, "maxCount": 3}}{}}}{}}},
           "children": [{}]}}
        ])",
                              stageFields, stageComponents, objects));
        Game().isLoading = false;
        Step();
    }

    static GameManager& Game() { return *GameManager::Instance(); }
    static Player& ThePlayer() { return Game().Player(); }

    /// Walks the player onto whatever stands at `position`, or away.
    static void MoveTo(Engine::Vec3 position) { ThePlayer().Transform().SetPosition(position); }

    /// Gives the player `count` goods of `kind`, as if picked up.
    static void Carry(ItemType kind, int count)
    {
        for (int i = 0; i < count; ++i)
            ThePlayer().CreateItem(kind);
        Game().ItemCountInit();
    }

    static int Carried() { return ThePlayer().GetItems().Count(); }
};
