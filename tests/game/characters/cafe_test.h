#pragma once

#include "engine/scene/component_types.h"
#include "game/core/follow_camera.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/game_components.h"
#include "game/interface/guide_manager.h"
#include "game/stations/counter.h"
#include "game/stations/order_balloon_manager.h"
#include "tests/support/world_test.h"

#include <fmt/format.h>

/// Enters the scene's managers in the registry as it wakes, before anybody else, as the game manager will.
struct ManagerRegistry : Engine::Component
{
    void Awake() override
    {
        using Engine::Scene;
        Singletons::gameManager = Scene::Find<GameManager>();
        Singletons::objectPoolManager = Scene::Find<ObjectPoolManager>();
        Singletons::orderBalloonManager = Scene::Find<OrderBalloonManager>();
        Singletons::guideManager = Scene::Find<GuideManager>();
        Singletons::followCamera = Scene::Find<FollowCamera>();
    }
};

/// A small cafe to try the characters in: a floor of 30 x 30 m, a counter whose queue comes along +z to
/// (0, 0, 4), one player, and the managers that the characters ask for. The stage's own fields and extra objects
/// come from each test.
class CafeTest : public WorldTest
{
protected:
    void Configure(Engine::WorldSetup& setup) override
    {
        AddGameComponents(setup.componentTypes);
        setup.componentTypes.Add<ManagerRegistry>();
    }

    /// Loads the cafe, with `stageFields` added to the stage, `furniture` to its children and `others` to the top
    /// of the scene; each list begins with a comma.
    void LoadCafe(std::string_view stageFields = "", std::string_view furniture = "", std::string_view others = "")
    {
        assets.Write("design/player.json", R"({"_maxCount": [5, 8], "_moveSpeed": [4, 5], "_priceUp": [1, 2]})");
        LoadScene(fmt::format(R"([
            {{"name": "Registry", "components": {{"ManagerRegistry": {{}}}}}},
            {{"name": "Pools", "components": {{"ObjectPoolManager": {{
                "_itemObjectPool": [{{"prefab": "@goods/bill", "initCount": 0}}],
                "_garbageObjectPool": [{{"prefab": "@goods/garbage_1", "initCount": 0}}]}}}}}},
            {{"name": "Balloons", "components": {{"OrderBalloonManager": {{
                "_customerOrderTransform": "Customer", "_customerOrderText": "Customer/Balloon/Order",
                "_carOrderTransform": "Car", "_carOrderText": "Car/Balloon/Order", "_customerNoSeatTransform": ["NoSeat"]}}}},
             "children": [{{"name": "Customer", "template": "showroom/balloon"}},
                          {{"name": "Car", "template": "showroom/balloon"}},
                          {{"name": "NoSeat", "template": "showroom/balloon"}}]}},
            {{"name": "Guide", "components": {{"GuideManager": {{}}}}}},
            {{"name": "Sound", "components": {{"SoundManager": {{}}}}}},
            {{"name": "Game", "components": {{"GameManager": {{"_stageDatas": ["/Cafe"], "_player": "/Player"}}}}}},
            {{"name": "Cafe", "components": {{
                "Stage": {{"stageObject": ".", "_playerData": "player", "customerInPath": [[-6, 0, 0], [0, 0, 0], [0, 0, 4]],
                          "customerOutPoint": [10, 0, -10]{}{}}},
                "NavSurface": {{}}, "NavFloor": {{"size": [30, 30]}}}},
             "children": [{{"name": "Counter", "position": [0, 0, 5],
                           "components": {{"Counter": {{"_coffeeParent": "Coffee"}}}}, "children": [{{"name": "Coffee"}}]}}{}]}},
            {{"name": "Player", "template": "people/character",
             "components": {{"Player": {{"_itemParent": "Carry", "_maxObject": "Max"}}, "PlayerMove": {{}},
                            "NavAgent": {{"turnSpeed": 0}}}},
             "children": [{{"name": "Carry", "position": [0, 1, 0.4]}}, {{"name": "Max", "active": false}}]}}{}
        ])",
                              stageFields.find("customerCoffeeOrder") == std::string_view::npos ? kCoffeeLine : "",
                              stageFields, furniture, others));
        game = &At<GameManager>("Game");
        game->Counters().Add(Engine::Scene::Find("Cafe/Counter")->Get<Counter>());
        game->isLoading = false;
    }

    GameManager* game = nullptr;

private:
    /// A coffee for 2 bills, one to three at a time.
    static constexpr std::string_view kCoffeeLine =
        R"(, "customerCoffeeOrder": {"itemType": "Coffee", "itemPrice": 2, "minCount": 1, "maxCount": 3})";
};

/// A customer template, inactive until it is sent in.
inline std::string CustomerObject(std::string_view name, std::string_view type = "Customer")
{
    return fmt::format(R"(, {{"name": "{}", "template": "people/character", "active": false, "components": {{
        "{}": {{"_itemParent": "Hands", "navAgent": ".", "movement": "."}}, "CustomerMovement": {{}},
        "NavAgent": {{"enabled": false}}}},
        "children": [{{"name": "Hands", "position": [0, 1, 0.3]}}]}})",
                       name, type);
}
