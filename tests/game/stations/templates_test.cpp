/*
 * Loads the station templates together on one stage, with little more than a name and a position
 * each, and checks that every one brings its main component. A template that needs more wiring
 * than these lines give would fail here before it disturbs the tests of its station.
 */
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/door.h"
#include "game/stations/floor_lock.h"
#include "game/stations/money_area.h"
#include "game/stations/table.h"
#include "game/stations/trash_box.h"
#include "tests/game/stations/station_test.h"

namespace
{

using StationTemplates = StationTest;

TEST_F(StationTemplates, EachStationStandsInAFewLines)
{
    LoadStation(R"(
        {"name": "Machine", "template": "stations/coffee_machine", "position": [0, 0, 10]},
        {"name": "Counter", "template": "stations/counter", "position": [10, 0, 0],
         "components": {"Counter": {"moneyArea": "../Pile"}}},
        {"name": "Pile", "template": "stations/money_pile", "position": [10, 0, 4]},
        {"name": "Table", "template": "stations/dining_table", "position": [-10, 0, 0]},
        {"name": "Bin", "template": "stations/trash_bin", "position": [0, 0, -10]},
        {"name": "Door", "template": "stations/door", "position": [-10, 0, -10]},
        {"name": "Lock", "template": "stations/floor_lock", "position": [20, 0, 20]})");
    EXPECT_TRUE(Engine::Scene::Find("Stage/Machine")->Get<CoffeeMachine>());
    EXPECT_TRUE(Engine::Scene::Find("Stage/Counter/Storage")->Get<CounterStorage>());
    // The scene names no money area for the table, so the template has to supply it.
    EXPECT_TRUE(Engine::Scene::Find("Stage/Table")->Get<Table>()->moneyArea);
    EXPECT_TRUE(Engine::Scene::Find("Stage/Bin")->Get<TrashBox>());
    EXPECT_TRUE(Engine::Scene::Find("Stage/Door")->Get<Door>());
    EXPECT_TRUE(Engine::Scene::Find("Stage/Lock")->Get<FloorLock>());
    RunFor(1);
    EXPECT_EQ(Engine::Scene::Find("Stage/Machine")->Get<CoffeeMachine>()->Ingredients().Count(), 0)
        << "a machine on its own waits for its node's first grade";
}

} // namespace
