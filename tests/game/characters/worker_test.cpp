/*
 * Puts hired workers among stations and checks what they carry, where they take it and which
 * stations they claim. A worker's state machine picks a job in the `Idle` hub, walks to the
 * station, picks up or stocks there, and returns to the hub. A claim has two sides: the worker's
 * target, and the station's `workerTarget` with a flag that is up while the worker is served. Both
 * sides must be let go together, or the station stays closed to the rest of the staff, so many
 * tests check both.
 */
#include "engine/navigation/nav_agent.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/stage.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/transfer.h"
#include "game/stations/trash_box.h"
#include "tests/game/stations/station_test.h"

using namespace Engine;

namespace
{

/// A worker that carries two at a time, as a stage's object: off until hired.
std::string WorkerObject(std::string_view name, Vec3 position)
{
    // The doubled braces are the format library's way to write a single one. The agent starts
    // disabled and `Hire` turns it on.
    return fmt::format(R"(, {{"name": "{}", "active": false, "position": [{}, 0, {}],
        "components": {{"Worker": {{"_itemParent": "Carry", "sleepBalloon": "Sleeping"}},
                       "NavAgent": {{"enabled": false, "speed": 4, "radius": 0.3}}}},
        "children": [{{"name": "Carry", "position": [0, 0.9, 0.7]}}, {{"name": "Sleeping", "active": false}},
                     {{"name": "Model", "template": "people/character"}}]}})",
                       name, position.x, position.z);
}

/// A floor of 30 x 30 m with a coffee machine that brews nothing by itself, a counter with a coffee and a
/// doughnut stack of four each, and a bin. Tests add the rest and list what the staff are to serve.
class WorkerTest : public StationTest
{
protected:
    // `more` is pasted behind the last object and so has to begin with a comma. `capacity` becomes
    // the staff's carrying limit.
    void Load(std::string_view more = "", int capacity = 2)
    {
        // The staff's data is written before the stage is loaded, since the stage refers to it by
        // name.
        assets.Write("design/test_worker.json", fmt::format(R"({{"_maxCount": [{}], "_moveSpeed": [4]}})", capacity));
        LoadStation(fmt::format(R"(
            {{"name": "Machine", "template": "stations/coffee_machine", "position": [-6, 0, 0],
              "components": {{"CoffeeMachine": {{"_delay": [1000], "_maxValue": [8]}}}}}},
            {{"name": "Counter", "position": [6, 0, 0],
              "components": {{"Counter": {{"_coffeeParent": "Coffee", "_foodParent": "Food", "foodType": "Doughnut",
                                          "_maxItemValue": 4}}}},
              "children": [{{"name": "Coffee", "position": [0, 0.9, 0]}}, {{"name": "Food", "position": [0, 0.9, 0.6]}}]}},
            {{"name": "Bin", "template": "stations/trash_bin", "position": [0, 0, 8]}}{}{}{})",
                                WorkerObject("Worker1", {0, 0, -4}), WorkerObject("Worker2", {1, 0, -4}), more),
                    5, R"(, "workerData": "test_worker")", R"(, "NavSurface": {}, "NavFloor": {"size": [30, 30]})");
        machine = At<CoffeeMachine>("Stage/Machine");
        counter = At<Counter>("Stage/Counter");
        bin = At<TrashBox>("Stage/Bin");
    }

    // Workers find their jobs through the game's lists, so a station that is only in the scene
    // gets no visits. Tests use this to narrow down the choice.
    void ListMachineAndCounter()
    {
        Game().CoffeeMachines().Add(machine);
        Game().Counters().Add(counter);
    }

    static Worker& Hire(std::string_view name)
    {
        Worker& worker = At<Worker>(fmt::format("Stage/{}", name));
        // The agent is enabled while the object is still off, so it is ready when the worker wakes
        // up.
        worker.ThisAgent().SetEnabled(true);
        worker.Owner().SetActive(true);
        return worker;
    }

    // The capacity is not looked at here, so a test can hand over more than the worker would fetch
    // by itself.
    static void Give(Worker& worker, ItemType kind, int count)
    {
        for (int i = 0; i < count; ++i)
        {
            Item& item = Transfer::Take(kind);
            worker.GetItems().Add(item);
            worker.GetItem(item, 0);
        }
    }

    // Each state is one shared instance, so comparing addresses is enough to tell which state a
    // worker is in.
    template <class S>
    static bool IsIn(Worker& worker)
    {
        return worker.thisStateMachine().GetCurrentState() == &S::instance();
    }

    /// Runs for `seconds`, checking each frame that no station side is held by two workers, or by one that does
    /// not know it.
    void RunChecked(float seconds, Worker& first, Worker& second)
    {
        for (float t = 0; t < seconds; t += kFrame)
        {
            Step();
            for (Worker* worker : {&first, &second})
            {
                Worker& other = worker == &first ? second : first;
                // Empty targets are skipped, because two workers without a target would compare as
                // equal.
                if (worker->targetCoffeeMachine)
                {
                    EXPECT_NE(other.targetCoffeeMachine, worker->targetCoffeeMachine) << "at " << t;
                }
                if (worker->targetCounter)
                {
                    EXPECT_NE(other.targetCounter, worker->targetCounter) << "at " << t;
                }
            }
            // This looks at the claim from the station's side and catches one left behind by a
            // worker that has moved on.
            if (const Worker* holder = machine->workerTarget.Get())
            {
                EXPECT_EQ(holder->targetCoffeeMachine.Get(), machine.Get()) << "at " << t;
            }
            if (const Worker* holder = counter->workerTarget.Get())
            {
                EXPECT_EQ(holder->targetCounter.Get(), counter.Get()) << "at " << t;
            }
        }
    }

    Ref<CoffeeMachine> machine;
    Ref<Counter> counter;
    Ref<TrashBox> bin;
};

TEST_F(WorkerTest, AWorkerCarriesTheMachinesCoffeeToTheCounterByItsCapacityThenSleeps)
{
    Load();
    ListMachineAndCounter();
    // Three cups at two a trip need two trips, with two cups and then one.
    machine->SetCount(3);
    Worker& worker = Hire("Worker1");
    int most = 0;
    // The load is sampled each frame, since the worker's hands are empty again at the end.
    for (float t = 0; t < 15; t += kFrame)
    {
        Step();
        most = std::max(most, worker.GetItems().Count());
    }
    EXPECT_EQ(most, 2) << "never more than the staff's capacity";
    EXPECT_EQ(machine->Ingredients().Count(), 0);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 3);
    EXPECT_TRUE(worker.GetItems().IsEmpty());
    EXPECT_TRUE(IsIn<Worker_State::Idle>(worker));
    EXPECT_TRUE(worker.sleepBalloon->IsActive()) << "nothing is left to do";
    EXPECT_FALSE(machine->workerTarget || machine->workerPickupEnter || counter->workerTarget ||
                 counter->workerStorageCoffeeEnter);
    // The stack stands on its base, each cup on the one below.
    const Item& top = *counter->GetCoffeeList().Last();
    EXPECT_EQ(top.Owner().Parent().Get(), &counter->CoffeeParent());
    // The cups stand at 0, 1 and 2 item heights, so the third is two heights above the base.
    EXPECT_NEAR(top.Transform().LocalPosition().y, 2 * top.itemSizeY, 1e-3f);
}

TEST_F(WorkerTest, TwoWorkersNeverHoldOneStationAndBothGetWork)
{
    Load();
    ListMachineAndCounter();
    // The counter's stack takes four of the eight cups. The other four must be at the machine or
    // in somebody's hands, and the sum at the end accounts for them.
    machine->SetCount(8);
    Worker& first = Hire("Worker1");
    Worker& second = Hire("Worker2");
    RunChecked(20, first, second);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 4) << "the counter is full";
    EXPECT_EQ(machine->Ingredients().Count() + first.GetItems().Count() + second.GetItems().Count(), 4)
        << "no cup is lost: what did not fit is still carried";
}

TEST_F(WorkerTest, AWorkerGivesWayToThePlayerAndKeepsWhatItHasTaken)
{
    // With room for five the worker still wants more when it holds two, so the player interrupts a
    // pickup that is not finished.
    Load("", 5);
    ListMachineAndCounter();
    machine->SetCount(6);
    Worker& worker = Hire("Worker1");
    // The frame limit keeps a worker that never starts from hanging the test; the check below then
    // reports it.
    for (int i = 0; i < 600 && worker.GetItems().Count() < 2; ++i)
        Step();
    ASSERT_TRUE(IsIn<Worker_State::PickupIngredients>(worker));
    EXPECT_TRUE(machine->workerPickupEnter);

    machine->isPlayerEnter = true; // the player's own pickup begins
    RunFor(0.06f);                 // the worker's next item is due
    // The count is read instead of taken as two, since another cup may have come over meanwhile.
    // Nobody takes cups for the player here, so the machine's cups and the worker's still add up
    // to six.
    const int kept = worker.GetItems().Count();
    EXPECT_TRUE(IsIn<Worker_State::Idle>(worker));
    EXPECT_FALSE(machine->workerTarget || machine->workerPickupEnter || worker.targetCoffeeMachine);
    EXPECT_GE(kept, 2);
    EXPECT_EQ(machine->Ingredients().Count() + kept, 6);
    RunFor(0.15f);
    EXPECT_TRUE(IsIn<Worker_State::DeliveryCoffee>(worker)) << "the hub sends its coffee on";
}

TEST_F(WorkerTest, AWalkEndsWhereItStandsWhenTheWorkIsGone)
{
    Load();
    ListMachineAndCounter();
    machine->SetCount(2);
    Worker& worker = Hire("Worker1");
    for (int i = 0; i < 60 && !IsIn<Worker_State::MoveToCoffeeMachine>(worker); ++i)
        Step();
    ASSERT_TRUE(IsIn<Worker_State::MoveToCoffeeMachine>(worker));
    // The machine is emptied while the worker is still on its way. One frame has to be enough for
    // it to notice, end the walk and drop both sides of the claim.
    machine->Ingredients().Clear(); // the player took them
    Step();
    EXPECT_TRUE(IsIn<Worker_State::Idle>(worker));
    EXPECT_FALSE(machine->workerTarget || worker.targetCoffeeMachine);
}

TEST_F(WorkerTest, ADirtyTableIsClearedOfAllItsCupsWhichGoIntoTheBin)
{
    Load(R"(, {"name": "Table", "position": [4, 0, 6], "components": {"Table": {"_itemParent": "Top",
                "garbageType": ["Garbage01"]}}, "children": [{"name": "Top", "position": [0, 0.8, 0]}]})");
    Table& table = At<Table>("Stage/Table");
    Game().Tables().Add(table);
    Game().TrashBox().Add(bin);
    // No table is clean, so the worker sees to the tables before the coffee.
    ListMachineAndCounter();
    machine->SetCount(4);
    // Three cups are one more than the capacity of two, so carrying all three shows that clearing
    // a table is not bound by it.
    table.SetCupCount(3);
    Worker& worker = Hire("Worker1");
    int most = 0;
    bool fetchedCoffeeFirst = false;
    // The loop ends once the table is clean and the hands are empty, or after 12 s.
    for (float t = 0; t < 12 && (table.IsDirty() || !worker.GetItems().IsEmpty()); t += kFrame)
    {
        Step();
        most = std::max(most, worker.GetItems().Count());
        // A trip to the machine counts against the worker only while the table is dirty;
        // afterwards it is the expected next job.
        fetchedCoffeeFirst = fetchedCoffeeFirst || (table.IsDirty() && worker.targetCoffeeMachine);
    }
    EXPECT_FALSE(fetchedCoffeeFirst);
    EXPECT_FALSE(table.IsDirty());
    EXPECT_EQ(most, 3) << "all the cups, whatever the capacity";
    RunFor(1);
    EXPECT_FALSE(table.workerTarget || table.workerCleanEnter);
    EXPECT_EQ(worker.targetTrashBox, Ref<TrashBox>()) << "the bin is let go";
    int cupsOut = 0;
    // Cups put back in their pool are switched off, so looking at active objects counts just those
    // still out.
    Scene::ForEachObject(Include::ActiveOnly, [&](const Object& object) {
        if (const auto item = object.Get<Item>(); item && item->itemType == ItemType::EmptyCup)
            ++cupsOut;
    });
    EXPECT_EQ(cupsOut, 0) << "the cups are back in their pool";
}

TEST_F(WorkerTest, AWorkerComingToATableThePlayerHasJustLeftMidCleaningTakesNoCupsTwice)
{
    Load(fmt::format(R"(, {{"name": "Table", "template": "stations/dining_table", "position": [4, 0, 6]}}{})",
                     WorkerObject("Worker3", {4, 0, 5.5f})));
    Table& table = At<Table>("Stage/Table");
    Game().Tables().Add(table);
    Game().TrashBox().Add(bin);
    // The worker stands half a metre from the table's centre, so it arrives while the player's
    // cleaning is still going on.
    table.SetCupCount(8);
    MoveTo(table.Transform().Position());
    RunFor(0.15f);
    ASSERT_TRUE(table.IsDirty()) << "the player's cleaning is under way";
    MoveTo(kAway);
    // A worker beside the table gets there while the cups still fly to the player.
    Worker& worker = Hire("Worker3");
    // A load seen in any frame would mean that a cup had been handed out twice, as the player ends
    // up with all eight.
    int most = 0;
    for (float t = 0; t < 1; t += kFrame)
    {
        Step();
        most = std::max(most, worker.GetItems().Count());
    }
    EXPECT_FALSE(table.IsDirty());
    EXPECT_EQ(Carried(), 8);
    EXPECT_EQ(most, 0) << "the table's cups all went to the player";
}

TEST_F(WorkerTest, ALoadGoesToTheEmptiestStackWithRoom)
{
    struct Case
    {
        const char* what;
        ItemType kind;
        int counterCoffee;
        int packageInput;
        bool toCounter;
        bool toPackageTable;
    };
    const Case cases[] = {
        {"the fuller package table loses", ItemType::Coffee, 2, 3, true, false},
        {"a full counter passes it on", ItemType::Coffee, 4, 3, false, true},
        {"an emptier package table wins", ItemType::Coffee, 3, 1, false, true},
        {"food goes onto the food stack", ItemType::Doughnut, 4, 0, true, false},
        {"nowhere with room", ItemType::Coffee, 4, 4, false, false},
    };
    // The load goes to the lower stack that has room: coffee at 2 beats 3, and 1 beats 3, while a
    // counter at its limit of 4 drops out. The doughnuts go to the counter although its coffee is
    // full and the package table is empty, because the food stack is judged by itself.
    for (const Case& each : cases)
    {
        Restart();
        Load(R"(, {"name": "Packer", "position": [0, 0, 6], "components": {"PackageTable": {
                    "ingredientsTransform": "In", "itemsTransform": "Out", "coffeeTrayTransform": "Tray",
                    "_delay": [1], "_maxItemValue": [10], "_maxIngredientValue": 4}},
                   "children": [{"name": "In", "position": [-0.5, 0.9, 0]}, {"name": "Out", "position": [0.5, 0.9, 0]},
                                {"name": "Tray", "position": [0, 0.9, 0]}]})");
        PackageTable& packer = At<PackageTable>("Stage/Packer");
        Game().Counters().Add(counter);
        Game().PackageTables().Add(packer);
        counter->SetItemCount(each.counterCoffee);
        packer.SetIngredientCount(each.packageInput);
        Worker& worker = Hire("Worker1");
        Give(worker, each.kind, 2);
        // Half a second is enough to choose a target but not to reach it: the counter is about 7 m
        // away at 4 m/s. The target is therefore still set when it is checked.
        RunFor(0.5f);
        EXPECT_EQ(static_cast<bool>(worker.targetCounter), each.toCounter) << each.what;
        EXPECT_EQ(static_cast<bool>(worker.targetPackageTable), each.toPackageTable) << each.what;
        if (!each.toCounter && !each.toPackageTable)
        {
            EXPECT_TRUE(IsIn<Worker_State::DeliveryCoffee>(worker)) << each.what << ": it holds its load and waits";
        }
        if (each.kind == ItemType::Doughnut)
        {
            // The rest of the walk and the stocking need this longer run.
            RunFor(6);
            EXPECT_EQ(counter->GetFoodList().Count(), 2) << each.what;
        }
    }
}

TEST_F(WorkerTest, WhatAStackHasNoRoomForStaysWithTheWorker)
{
    Load();
    Game().Counters().Add(counter);
    counter->SetItemCount(1);
    Worker& worker = Hire("Worker1");
    // The stack holds one of four, so three of the five cups fit and two stay in the worker's
    // hands.
    Give(worker, ItemType::Coffee, 5);
    RunFor(8);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 4);
    EXPECT_EQ(worker.GetItems().Count(), 2);
    // The claim is dropped although the worker still holds cups, so a full counter is not kept
    // from the others.
    EXPECT_FALSE(counter->workerTarget || counter->workerStorageCoffeeEnter);
    EXPECT_TRUE(IsIn<Worker_State::DeliveryCoffee>(worker)) << "it keeps looking for room";
}

TEST_F(WorkerTest, CoffeeWithNowhereToGoIsLeftAtItsMachineSoTheFoodStillComes)
{
    // Both staff holding coffee for a full counter could fetch nothing else, and the doughnuts an order needs
    // would never come.
    Load(R"(, {"name": "Fryer", "template": "stations/coffee_machine", "position": [-6, 0, 6],
               "components": {"CoffeeMachine": {"_ingredientType": "Doughnut", "_delay": [1000], "_maxValue": [8]}}})");
    ListMachineAndCounter();
    CoffeeMachine& fryer = At<CoffeeMachine>("Stage/Fryer");
    Game().CoffeeMachines().Add(fryer);
    // Three of four places are taken, which leaves room for one more coffee, while the food stack
    // is empty and can take all four doughnuts.
    counter->SetItemCount(3);
    machine->SetCount(8);
    fryer.SetCount(4);
    Worker& first = Hire("Worker1");
    Worker& second = Hire("Worker2");
    RunChecked(30, first, second);
    EXPECT_EQ(counter->GetCoffeeList().Count(), 4);
    EXPECT_EQ(counter->GetFoodList().Count(), 4) << "the food was fetched";
    // One cup had a place: a single load was taken for it, and the rest stayed at the machine.
    EXPECT_EQ(machine->Ingredients().Count(), 6);
    // A load of two left six of the eight cups at the machine. One filled the last place, and the
    // other is the single item still carried.
    EXPECT_EQ(first.GetItems().Count() + second.GetItems().Count(), 1);
}

TEST_F(WorkerTest, StockingALoadThatFitsNoStackLetsTheStationGo)
{
    Load();
    Game().Counters().Add(counter);
    Worker& worker = Hire("Worker1");
    // The worker gets a frame to start up in its hub before the test forces a state on it.
    Step();
    // An empty cup is neither coffee nor this counter's food, so neither stack will take it.
    Give(worker, ItemType::EmptyCup, 1);
    // The claim is set from both sides by hand, standing in for the walk that is skipped; the
    // state must undo both.
    worker.targetCounter = counter;
    counter->workerTarget = worker;
    worker.thisStateMachine().ChangeState(Worker_State::CounterStorage::instance());
    Step();
    EXPECT_TRUE(IsIn<Worker_State::Idle>(worker));
    EXPECT_FALSE(counter->workerTarget || worker.targetCounter || counter->workerStorageCoffeeEnter);
    EXPECT_EQ(worker.GetItems().Count(), 1);
}

TEST_F(WorkerTest, AWindowIsStockedOnlyWithThePackagesItSells)
{
    // Both carry the first cafe's packages; one window sells another cafe's.
    Load(R"(, {"name": "Right", "template": "stations/drive_window", "position": [0, 0, -4],
               "components": {"DriveCarCounter": {"_maxItemValue": 4}}},
              {"name": "Wrong", "template": "stations/drive_window", "position": [1, 0, -4],
               "components": {"DriveCarCounter": {"itemType": "CoffeePackage2", "_maxItemValue": 4}}})");
    // Each worker already stands at its window's position, so stocking can begin without a walk.
    const std::pair<std::string_view, std::string_view> staffAndWindow[] = {{"Worker1", "Right"}, {"Worker2", "Wrong"}};
    for (const auto& [name, windowName] : staffAndWindow)
    {
        Worker& worker = Hire(name);
        DriveCarCounter& window = At<DriveCarCounter>(fmt::format("Stage/{}", windowName));
        Step();
        Give(worker, ItemType::CoffeePackage, 2);
        worker.targetDriveCarCounter = window;
        window.workerTarget = worker;
        worker.thisStateMachine().ChangeState(Worker_State::DriveCarCounterStorage::instance());
    }
    RunFor(1);
    EXPECT_EQ(At<DriveCarCounter>("Stage/Right").GetItems().Count(), 2);
    EXPECT_TRUE(At<Worker>("Stage/Worker1").GetItems().IsEmpty());
    EXPECT_TRUE(At<DriveCarCounter>("Stage/Wrong").GetItems().IsEmpty()) << "another kind is never put there";
    EXPECT_EQ(At<Worker>("Stage/Worker2").GetItems().Count(), 2);
    // The window that refused the packages must lower its flag as well, or it would count as being
    // served for good.
    EXPECT_FALSE(At<DriveCarCounter>("Stage/Wrong").workerStorageEnter);
}

TEST_F(WorkerTest, AWorkerSwitchedOffAndOnAgainStartsAfreshInTheHub)
{
    Load("", 5);
    ListMachineAndCounter();
    machine->SetCount(6);
    Worker& worker = Hire("Worker1");
    for (int i = 0; i < 600 && worker.GetItems().Count() < 2; ++i)
        Step();
    ASSERT_TRUE(IsIn<Worker_State::PickupIngredients>(worker));
    // Switching the object off empties the worker's hands and clears its target at once, without a
    // frame in between. The machine's side is cleared separately below.
    worker.Owner().SetActive(false);
    EXPECT_TRUE(worker.GetItems().IsEmpty());
    EXPECT_FALSE(worker.targetCoffeeMachine);
    machine->workerTarget = nullptr; // as the stage's change leaves it
    machine->workerPickupEnter = false;
    worker.Owner().SetActive(true);
    // The state is checked before any frame has run, so the return to the hub belongs to the
    // switching on itself. A leftover pickup state would have no machine to work with.
    EXPECT_TRUE(IsIn<Worker_State::Idle>(worker));
    RunFor(1);
    EXPECT_TRUE(worker.targetCoffeeMachine || worker.targetCounter) << "it works again";
}

} // namespace
