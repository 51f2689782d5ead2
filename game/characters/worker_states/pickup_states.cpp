/*
 * Loads a worker with goods from a station, or with the cups of a dirty table, spread over several
 * frames. Entering a state starts a routine in a slot of the worker; the routine raises the
 * station's work flag, flies items onto the worker one by one, releases the station and changes to
 * the state that carries the load away. Both pickups run the same template, told apart by a table
 * of member pointers. The state objects are shared by all workers, so progress lives in the
 * routine's locals and on the worker. A station may vanish during a wait, so the loops read the
 * target field anew on each turn.
 */
#include "engine/core/time.h"
#include "engine/tween/tweens.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/claims.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/game_manager.h"
#include "game/core/object_pool_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/garbage.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"
#include "game/stations/transfer.h"

#include <algorithm>

using namespace Engine;

namespace Worker_State
{

namespace
{

/// Seconds between two items that a worker takes or puts down.
constexpr float kItemSeconds = 0.05f;
/// Seconds a worker stands after a load before it moves on.
constexpr float kAfterLoadSeconds = 0.3f;
/// A table's cups come within this many seconds, however many they are, and at most this far apart.
constexpr float kCleanRunSeconds = 0.5f;
constexpr float kCleanLongestWait = 0.1f;

/// One station side that workers take goods from.
template <class Station>
struct PickupSide
{
    Ref<Station> Worker::*target;
    Ref<Worker> Station::*claim;
    // Raised while the worker loads, and handed to Release together with the claim.
    bool Station::*workFlag;
    bool Station::*playerFlag;
    List<Ref<Item>>& (Station::*stack)();
    void (Station::*restack)();
    // A function and not a reference, because the constexpr tables below cannot refer to an object
    // that is first built at run time inside instance().
    State<Worker>& (*next)();

    void Release(Worker& worker) const { Worker_State::Release(worker, worker.*target, claim, workFlag); }
};

constexpr PickupSide<CoffeeMachine> kMachine{&Worker::targetCoffeeMachine,
                                             &CoffeeMachine::workerTarget,
                                             &CoffeeMachine::workerPickupEnter,
                                             &CoffeeMachine::isPlayerEnter,
                                             &CoffeeMachine::Ingredients,
                                             &CoffeeMachine::ItemReposition,
                                             []() -> State<Worker>& { return DeliveryCoffee::instance(); }};

constexpr PickupSide<PackageTable> kPackages{&Worker::targetPackageTableItem,
                                             &PackageTable::workerItemTarget,
                                             &PackageTable::workerItemPickupEnter,
                                             &PackageTable::isPlayerItemEnter,
                                             &PackageTable::StorageItems,
                                             &PackageTable::ItemReposition,
                                             []() -> State<Worker>& { return DeliveryPackages::instance(); }};

// Takes goods from the end of the stack until it is empty, the worker is full or the player steps
// in. The side comes by value, so the coroutine frame keeps its own copy across the waits. Once a
// target was found, each way out releases it before the state changes.
template <class Station>
Routine Pickup(Worker* worker, PickupSide<Station> side)
{
    StateMachine<Worker>& machine = worker->thisStateMachine();
    Ref<Station>& target = worker->*side.target;
    if (!target)
    {
        machine.ChangeState(Idle::instance());
        co_return;
    }
    // The player goes first: the worker waits for it to leave.
    if ((*target).*side.playerFlag)
        co_await While([worker, side] {
            // Looked up on every test, since the station may go away meanwhile; a null ends the
            // wait and is caught by the check below.
            const Station* station = (worker->*side.target).Get();
            return station && station->*side.playerFlag;
        });
    // The player may have emptied the stack during the wait, so the stock is tested only now,
    // before the work flag goes up.
    if (!target || ((*target).*side.stack)().IsEmpty())
    {
        side.Release(*worker);
        machine.ChangeState(Idle::instance());
        co_return;
    }

    (*target).*side.workFlag = true;
    worker->SetCarry(true);
    // Items already carried count against the capacity: with 2 in hand and a maximum of 5, at most
    // 3 more are taken.
    int count = worker->GetItems().Count();
    float height = worker->CarriedHeight();
    const Stage& stage = Singletons::gameManager->CurStageData();
    while (target && !((*target).*side.stack)().IsEmpty() && count < stage.WorkerMaxCount())
    {
        Station& station = *target;
        // Tested before every item, because the player can arrive during the wait after the
        // previous one.
        if (station.*side.playerFlag)
        {
            // What has been taken so far stays with the worker.
            side.Release(*worker);
            machine.ChangeState(Idle::instance());
            co_return;
        }
        List<Ref<Item>>& goods = (station.*side.stack)();
        // The pointer has to be read before RemoveAt drops the entry that holds it.
        Item* taken = goods.Last().Get();
        goods.RemoveAt(goods.Count() - 1);
        (station.*side.restack)();
        // An entry whose item is gone leaves the stack without using up capacity or time; the loop
        // still ends, as the stack got shorter.
        if (!taken)
            continue;
        worker->FlyOnto(*taken, height);
        ++count;
        // The next item lands on top of this one: from a height of 1.0, items of size 0.5 go to
        // 1.0, 1.5 and 2.0.
        height += taken->itemSizeY;
        co_await Seconds(kItemSeconds);
    }

    // The station stays claimed during this pause and is released only afterwards.
    co_await Seconds(kAfterLoadSeconds);
    side.Release(*worker);
    machine.ChangeState(side.next());
}

/// Gives the garbage back to its pool and turns the chairs straight again.
void ClearGarbage(Table& table)
{
    if (Garbage* garbage = table.garbage.Get())
        Transfer::Pools().PushToPool(garbage->garbageType, garbage->Owner());
    // Emptied after the push, so that a second call cannot give the same garbage back twice.
    table.garbage = nullptr;
    for (const Chair& chair : table.chairs)
        if (chair.chairTransform)
        {
            // A turn still running would fight with the new one over the same chair.
            Tweens::Kill(*chair.chairTransform);
            Tweens::RotateLocal(*chair.chairTransform, chair.chairFirstRotate, Table::kChairSeconds);
        }
}

void ReleaseTable(Worker& worker)
{
    Release(worker, worker.targetTable, &Table::workerTarget, &Table::workerCleanEnter);
}

} // namespace

// Cups from a coffee machine.

PickupIngredients& PickupIngredients::instance()
{
    static PickupIngredients _instance;
    return _instance;
}

void PickupIngredients::Enter(Worker& worker)
{
    worker.StartRoutine(worker.pickup, PickupIngredientsCoroutine(&worker));
}

void PickupIngredients::Exit(Worker& worker)
{
    // Covers a routine that is cut short while it holds the station. After a normal end this is a
    // second release, so Release must accept an empty target.
    kMachine.Release(worker);
    worker.StopRoutine(worker.pickup);
}

Routine PickupIngredients::PickupIngredientsCoroutine(Worker* worker)
{
    // Without a co_ keyword this is a plain function that hands on the routine made by Pickup.
    return Pickup(worker, kMachine);
}

// Packages from a package table.

PickupPackages& PickupPackages::instance()
{
    static PickupPackages _instance;
    return _instance;
}

void PickupPackages::Enter(Worker& worker)
{
    worker.StartRoutine(worker.pickup, PickupPackagesCoroutine(&worker));
}

void PickupPackages::Exit(Worker& worker)
{
    kPackages.Release(worker);
    worker.StopRoutine(worker.pickup);
}

Routine PickupPackages::PickupPackagesCoroutine(Worker* worker)
{
    return Pickup(worker, kPackages);
}

// Cleaning a table.

CleanTable& CleanTable::instance()
{
    static CleanTable _instance;
    return _instance;
}

void CleanTable::Enter(Worker& worker)
{
    worker.StartRoutine(worker.cleanTable, CleanTableCoroutine(&worker));
}

void CleanTable::Exit(Worker& worker)
{
    ReleaseTable(worker);
    worker.StopRoutine(worker.cleanTable);
}

Routine CleanTable::CleanTableCoroutine(Worker* worker)
{
    StateMachine<Worker>& machine = worker->thisStateMachine();
    Table* table = worker->targetTable.Get();
    // A player already cleaning it keeps the table; once the worker has begun, the player waits.
    if (!table || !table->IsDirty() || table->playerCleanEnter)
    {
        machine.ChangeState(Idle::instance());
        co_return;
    }

    table->workerCleanEnter = true;
    // Without cups the loop below does not turn and cannot reach its own clearing, so the garbage
    // goes at once.
    if (table->cupCount == 0)
        ClearGarbage(*table);

    // Every cup is taken, whatever the capacity.
    worker->SetCarry(true);
    // Two cups would give 0.25 seconds each and are held to 0.1; ten cups come 0.05 apart. The
    // test for zero avoids a division by zero.
    const float interval = table->cupCount > 0
                               ? std::min(kCleanRunSeconds / static_cast<float>(table->cupCount), kCleanLongestWait)
                               : kCleanLongestWait;
    float waited = 0;
    float height = worker->CarriedHeight();
    int left = table->cupCount;
    // From the first wait on, the table is reached only through targetTable, never through the
    // local pointer, which could be stale by then.
    for (int handed = 0; worker->targetTable && handed < worker->targetTable->cupCount; ++handed)
    {
        Item& cup = Transfer::Take(ItemType::EmptyCup);
        // The cup starts its flight at the worker's carrying point, not at the table.
        cup.Owner().SetParent(nullptr, Keep::WorldPose);
        cup.Owner().SetPosition(worker->ItemParent().Position());
        worker->FlyOnto(cup, height);
        --left;
        height += cup.itemSizeY;
        if (left == 0 && worker->targetTable->IsDirty())
            ClearGarbage(*worker->targetTable);
        // What is left of a long frame counts towards the next cup, so several may follow in one frame.
        while (waited <= interval)
        {
            co_await NextFrame();
            waited += Time::SmoothDelta();
        }
        // With an interval of 0.1 and a frame of 0.35 seconds, 0.25, 0.15 and then 0.05 remain:
        // three more cups follow in that frame before the next wait.
        waited -= interval;
    }
    if (Table* cleaned = worker->targetTable.Get(); cleaned && cleaned->cupCount == 0 && cleaned->IsDirty())
        ClearGarbage(*cleaned);

    co_await Seconds(kAfterLoadSeconds);
    ReleaseTable(*worker);
    machine.ChangeState(DeliveryToTrashBox::instance());
}

} // namespace Worker_State
