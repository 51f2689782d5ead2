/*
 * Watches a worker on its way to a chosen station and decides on arrival between working there and
 * giving up. Walk holds the common course: its routine waits for the arrival, halts the worker and
 * then asks the concrete state through GivesUp, Release and Work. The walks to goods or dirt also
 * check in Excute that these still exist, and end early through AbortIfNoWork when they do not.
 * The worker's target field must be set before the walk begins, and it is the only link between
 * the walk and the work that follows.
 */
#include "game/characters/worker.h"
#include "game/characters/worker_states/claims.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

using namespace Engine;

namespace Worker_State
{

void Walk::Enter(Worker& worker)
{
    // The routine keeps this pointer across its waits, which works because each walk state is a
    // static object that outlives every walk.
    worker.StartRoutine(worker.MoveAgent, MoveCoroutine(&worker, this));
}

// Unlike the pickups, leaving a walk must not release the station: the working state would find an
// empty target and send the worker back to Idle.
void Walk::Exit(Worker& worker)
{
    // The claim passes on to the work, or has been released by whoever ended the walk.
    worker.StopRoutine(worker.MoveAgent);
}

Routine Walk::MoveCoroutine(Worker* worker, const Walk* walk)
{
    worker->SetRun(true);
    co_await Until([worker] { return worker->HasArrived(); });
    worker->StopMoving();
    worker->SetRun(false);
    // Asked only once the worker stands at the station, so a player who comes and goes during the
    // walk does not matter.
    if (walk->GivesUp(*worker))
    {
        // Exit leaves the claim alone, so without this call the station would stay claimed while
        // the worker looks for another job.
        walk->Release(*worker);
        worker->thisStateMachine().ChangeState(Idle::instance());
    }
    else
        worker->thisStateMachine().ChangeState(walk->Work());
}

// Called from Excute while the routine is still waiting for the arrival. The change of state stops
// that routine through Exit, so the arrival is not judged as well.
void Walk::AbortIfNoWork(Worker& worker, bool hasWork) const
{
    if (hasWork)
        return;
    Release(worker);
    worker.RecoverOffMesh();
    worker.StopMoving();
    worker.SetRun(false);
    worker.thisStateMachine().ChangeState(Idle::instance());
}

// To a coffee machine.

MoveToCoffeeMachine& MoveToCoffeeMachine::instance()
{
    static MoveToCoffeeMachine _instance;
    return _instance;
}

void MoveToCoffeeMachine::Excute(Worker& worker)
{
    CoffeeMachine* machine = worker.targetCoffeeMachine.Get();
    // A machine that is gone counts the same as an empty one; the null test has to come first.
    AbortIfNoWork(worker, machine && !machine->Ingredients().IsEmpty());
}

bool MoveToCoffeeMachine::GivesUp(Worker& worker) const
{
    const CoffeeMachine* machine = worker.targetCoffeeMachine.Get();
    // A player who is already there ends the job, whereas one who steps in just afterwards is
    // waited for in the pickup routine.
    return !machine || machine->isPlayerEnter;
}

void MoveToCoffeeMachine::Release(Worker& worker) const
{
    // The qualified name is needed because the member Release hides the free function. A walk
    // raises no work flag, so none is passed.
    Worker_State::Release(worker, worker.targetCoffeeMachine, &CoffeeMachine::workerTarget);
}

State<Worker>& MoveToCoffeeMachine::Work() const
{
    return PickupIngredients::instance();
}

// To the packages of a package table.

MoveToPackageTableItem& MoveToPackageTableItem::instance()
{
    static MoveToPackageTableItem _instance;
    return _instance;
}

void MoveToPackageTableItem::Excute(Worker& worker)
{
    PackageTable* table = worker.targetPackageTableItem.Get();
    AbortIfNoWork(worker, table && !table->StorageItems().IsEmpty());
}

bool MoveToPackageTableItem::GivesUp(Worker& worker) const
{
    const PackageTable* table = worker.targetPackageTableItem.Get();
    // Only the package side counts; a player at the coffee input of the same table does not
    // disturb this job.
    return !table || table->isPlayerItemEnter;
}

void MoveToPackageTableItem::Release(Worker& worker) const
{
    Worker_State::Release(worker, worker.targetPackageTableItem, &PackageTable::workerItemTarget);
}

State<Worker>& MoveToPackageTableItem::Work() const
{
    return PickupPackages::instance();
}

// To a dirty table.

MoveToTable& MoveToTable::instance()
{
    static MoveToTable _instance;
    return _instance;
}

void MoveToTable::Excute(Worker& worker)
{
    const Table* table = worker.targetTable.Get();
    // Ends the walk when someone else has cleaned the table in the meantime.
    AbortIfNoWork(worker, table && table->IsDirty());
}

bool MoveToTable::GivesUp(Worker& worker) const
{
    // Only the dirt counts here: a player at the table has not started cleaning while the worker holds it.
    const Table* table = worker.targetTable.Get();
    return !table || !table->IsDirty();
}

void MoveToTable::Release(Worker& worker) const
{
    Worker_State::Release(worker, worker.targetTable, &Table::workerTarget);
}

State<Worker>& MoveToTable::Work() const
{
    return CleanTable::instance();
}

// To a counter, with coffee or food.

MoveToCounter& MoveToCounter::instance()
{
    static MoveToCounter _instance;
    return _instance;
}

bool MoveToCounter::GivesUp(Worker& worker) const
{
    const Counter* counter = worker.targetCounter.Get();
    if (!counter)
        return true;
    // The load decides which stack matters: a worker with coffee goes on to work while the player
    // stocks food, and gives up only if the player is at the coffee stack.
    const ItemType kind = worker.CarriedKind();
    return (kind == counter->coffeeType && counter->isPlayerStorageCoffeeEnter) ||
           (kind == counter->foodType && counter->isPlayerStorageFoodEnter);
}

void MoveToCounter::Release(Worker& worker) const
{
    // The claim covers the whole counter, although the player flags are kept per stack.
    Worker_State::Release(worker, worker.targetCounter, &Counter::workerTarget);
}

State<Worker>& MoveToCounter::Work() const
{
    return CounterStorage::instance();
}

// To the coffee input of a package table.

MoveToPackageTable& MoveToPackageTable::instance()
{
    static MoveToPackageTable _instance;
    return _instance;
}

bool MoveToPackageTable::GivesUp(Worker& worker) const
{
    const PackageTable* table = worker.targetPackageTable.Get();
    return !table || table->isPlayerIngredientEnter;
}

void MoveToPackageTable::Release(Worker& worker) const
{
    // The input has its own claim, apart from workerItemTarget, so one worker can deliver coffee
    // while another fetches packages.
    Worker_State::Release(worker, worker.targetPackageTable, &PackageTable::workerIngredientTarget);
}

State<Worker>& MoveToPackageTable::Work() const
{
    return PackageTableStorage::instance();
}

// To a drive-through window.

MoveToDriveCarCounter& MoveToDriveCarCounter::instance()
{
    static MoveToDriveCarCounter _instance;
    return _instance;
}

bool MoveToDriveCarCounter::GivesUp(Worker& worker) const
{
    const DriveCarCounter* counter = worker.targetDriveCarCounter.Get();
    return !counter || counter->isPlayerStorageEnter;
}

void MoveToDriveCarCounter::Release(Worker& worker) const
{
    Worker_State::Release(worker, worker.targetDriveCarCounter, &DriveCarCounter::workerTarget);
}

State<Worker>& MoveToDriveCarCounter::Work() const
{
    return DriveCarCounterStorage::instance();
}

// To a bin.

MoveToTrashBox& MoveToTrashBox::instance()
{
    static MoveToTrashBox _instance;
    return _instance;
}

bool MoveToTrashBox::GivesUp(Worker& worker) const
{
    return !worker.targetTrashBox;
}

void MoveToTrashBox::Release(Worker& worker) const
{
    // The bin holds no reference to the worker, so clearing the worker's own field is enough.
    worker.targetTrashBox = nullptr;
}

State<Worker>& MoveToTrashBox::Work() const
{
    return DumpTrash::instance();
}

} // namespace Worker_State
