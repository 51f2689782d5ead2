#include "engine/core/random.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"
#include "game/stations/coffee_machine.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/item.h"
#include "game/stations/package_table.h"
#include "game/stations/table.h"

#include <limits>

using namespace Engine;

namespace Worker_State
{

namespace
{

/// Seconds at the start of every pass through the hub.
constexpr float kIdleSeconds = 0.1f;
/// Seconds a worker with nothing to do waits under its balloon before it looks again.
constexpr float kNothingSeconds = 0.5f;

bool IsCoffee(ItemType kind)
{
    return kind == ItemType::Coffee || kind == ItemType::Coffee2 || kind == ItemType::Coffee3 ||
           kind == ItemType::Coffee4;
}

bool IsFood(ItemType kind)
{
    return kind == ItemType::Doughnut || kind == ItemType::McMorning;
}

/// The nearest station of `list` that is on, free of the player and of other workers, and has work; the worker
/// claims it. A claim this worker still held on a station of the kind is given up first.
template <class Station, class ClaimOf, class PlayerAt, class HasWork>
void FindNearest(Worker& worker, Ref<Station>& target, List<Ref<Station>>& list, ClaimOf claimOf, PlayerAt playerAt,
                 HasWork hasWork)
{
    if (Station* held = target.Get(); held && claimOf(*held).Get() == &worker)
        claimOf(*held) = nullptr;
    target = nullptr;

    float best = std::numeric_limits<float>::infinity();
    for (const Ref<Station>& entry : list)
    {
        Station* station = entry.Get();
        if (!station || !station->IsLive() || playerAt(*station) || claimOf(*station) || !hasWork(*station))
            continue;
        const float distance = worker.DistanceTo(station->Transform().Position());
        if (distance < best)
        {
            best = distance;
            target = *station;
        }
    }
    if (Station* chosen = target.Get())
        claimOf(*chosen) = worker;
}

/// The places left for goods of `kind` on the built counters and package tables, less what the staff already carry
/// of it.
int RoomFor(ItemType kind)
{
    GameManager& game = *Singletons::gameManager;
    int room = 0;
    for (const Ref<Counter>& entry : game.Counters())
    {
        Counter* counter = entry.Get();
        if (!counter || !counter->IsLive())
            continue;
        if (kind == counter->coffeeType)
            room += counter->MaxItemValue() - counter->GetCoffeeList().Count();
        else if (kind == counter->foodType)
            room += counter->MaxItemValue() - counter->GetFoodList().Count();
    }
    for (const Ref<PackageTable>& entry : game.PackageTables())
        if (PackageTable* table = entry.Get(); table && table->IsLive() && kind == table->ingredientType)
            room += table->MaxIngredientValue() - table->StorageIngredients().Count();
    for (const Ref<DriveCarCounter>& entry : game.DriveCarCounters())
        if (DriveCarCounter* window = entry.Get(); window && window->IsLive() && kind == window->itemType)
            room += window->MaxItemValue() - window->GetItems().Count();
    for (const Ref<Worker>& entry : game.CurStageData().Workers())
        if (Worker* worker = entry.Get())
            for (const Ref<Item>& item : worker->GetItems())
                room -= item && item->Kind() == kind ? 1 : 0;
    return room;
}

/// A machine's or a package table's goods are fetched only while they have somewhere to go: staff holding goods that no
/// stack has room for can do nothing else, and when all of them do, the other goods an order needs are never fetched
/// and the queue stands still.
bool HasCups(CoffeeMachine& machine)
{
    return !machine.Ingredients().IsEmpty() && RoomFor(machine.IngredientType()) > 0;
}

bool HasPackages(PackageTable& table)
{
    return !table.StorageItems().IsEmpty() && RoomFor(table.itemType) > 0;
}

bool IsDirty(const Table& table)
{
    return static_cast<bool>(table.garbage);
}

/// Walks the worker to `point` through `walk`, or starts `work` at once when it already stands there.
void Send(Worker& worker, Vec3 point, State<Worker>& walk, State<Worker>& work)
{
    worker.HideBalloon();
    if (worker.DistanceTo(point) > Worker::kReach)
    {
        worker.RecoverOffMesh();
        worker.MoveTo(point);
        worker.thisStateMachine().ChangeState(walk);
    }
    else
        worker.thisStateMachine().ChangeState(work);
}

} // namespace

Idle& Idle::instance()
{
    static Idle _instance;
    return _instance;
}

void Idle::Enter(Worker& worker)
{
    worker.StartRoutine(worker.idle, IdleCoroutine(&worker));
}

void Idle::Exit(Worker& worker)
{
    worker.StopRoutine(worker.idle);
    worker.StopRoutine(worker.coffeeMachineCheck);
    worker.StopRoutine(worker.tableCheck);
    worker.StopRoutine(worker.packageTableItemCheck);
}

Routine Idle::IdleCoroutine(Worker* worker)
{
    co_await Seconds(kIdleSeconds);
    StateMachine<Worker>& machine = worker->thisStateMachine();
    CarriedStack::DropGone(worker->GetItems());

    if (!worker->GetItems().IsEmpty())
    {
        worker->SetCarry(true);
        const ItemType kind = worker->CarriedKind();
        if (kind == ItemType::EmptyCup)
        {
            worker->HideBalloon();
            machine.ChangeState(DeliveryToTrashBox::instance());
            co_return;
        }
        // Food is stocked on a counter's food stack, so it goes the way of coffee.
        if (IsCoffee(kind) || IsFood(kind))
        {
            worker->HideBalloon();
            machine.ChangeState(DeliveryCoffee::instance());
            co_return;
        }
        if (CarriedStack::IsPackage(kind))
        {
            worker->HideBalloon();
            machine.ChangeState(DeliveryPackages::instance());
            co_return;
        }
        // Nothing else is ever handed to a worker; it keeps what it has and looks again.
        worker->ShowBalloon();
        co_await Seconds(kNothingSeconds);
        machine.ChangeState(instance());
        co_return;
    }

    worker->SetCarry(false);
    GameManager& game = *Singletons::gameManager;
    if (!game.Tables().IsEmpty())
    {
        bool anyClean = false;
        for (const Ref<Table>& table : game.Tables())
            anyClean = anyClean || (table && table->IsLive() && !IsDirty(*table));
        int job = 0;
        // While no table is clean, the staff see to the tables before anything else.
        if (anyClean)
            job = !game.DriveCarCounters().IsEmpty() && !game.PackageTables().IsEmpty() ? Random::Range(0, 3)
                                                                                        : Random::Range(0, 2);
        if (job == 0)
            worker->StartRoutine(worker->tableCheck, TableCheck(worker));
        else if (job == 1)
            worker->StartRoutine(worker->coffeeMachineCheck, CoffeeMachineCheck(worker));
        else
            worker->StartRoutine(worker->packageTableItemCheck, PackageTableItemCheck(worker));
    }
    else if (!game.CoffeeMachines().IsEmpty())
        worker->StartRoutine(worker->coffeeMachineCheck, CoffeeMachineCheck(worker));
    else
    {
        worker->ShowBalloon();
        co_await Seconds(kNothingSeconds);
        machine.ChangeState(instance());
    }
}

Routine Idle::CoffeeMachineCheck(Worker* worker)
{
    FindCoffeeMachine(*worker);
    if (!worker->targetCoffeeMachine)
    {
        worker->ShowBalloon();
        co_await Seconds(kNothingSeconds);
        worker->thisStateMachine().ChangeState(instance());
        co_return;
    }
    if (!HasCups(*worker->targetCoffeeMachine))
        co_await While([worker] { return worker->targetCoffeeMachine && !HasCups(*worker->targetCoffeeMachine); });
    if (!worker->targetCoffeeMachine)
    {
        worker->thisStateMachine().ChangeState(instance());
        co_return;
    }
    Send(*worker, worker->targetCoffeeMachine->CoffeeTransform().Position(), MoveToCoffeeMachine::instance(),
         PickupIngredients::instance());
}

Routine Idle::TableCheck(Worker* worker)
{
    FindTable(*worker);
    if (!worker->targetTable)
    {
        worker->ShowBalloon();
        co_await Seconds(kNothingSeconds);
        worker->thisStateMachine().ChangeState(instance());
        co_return;
    }
    if (!IsDirty(*worker->targetTable))
        co_await While([worker] { return worker->targetTable && !IsDirty(*worker->targetTable); });
    if (!worker->targetTable)
    {
        worker->thisStateMachine().ChangeState(instance());
        co_return;
    }
    Send(*worker, worker->targetTable->ThisTransform().Position(), MoveToTable::instance(), CleanTable::instance());
}

Routine Idle::PackageTableItemCheck(Worker* worker)
{
    FindPackageTableItem(*worker);
    if (!worker->targetPackageTableItem)
    {
        worker->ShowBalloon();
        co_await Seconds(kNothingSeconds);
        worker->thisStateMachine().ChangeState(instance());
        co_return;
    }
    if (!HasPackages(*worker->targetPackageTableItem))
        co_await While(
            [worker] { return worker->targetPackageTableItem && !HasPackages(*worker->targetPackageTableItem); });
    if (!worker->targetPackageTableItem || !worker->targetPackageTableItem->itemsTransform)
    {
        worker->thisStateMachine().ChangeState(instance());
        co_return;
    }
    Send(*worker, worker->targetPackageTableItem->itemsTransform->Position(), MoveToPackageTableItem::instance(),
         PickupPackages::instance());
}

void Idle::FindCoffeeMachine(Worker& worker)
{
    FindNearest(
        worker, worker.targetCoffeeMachine, Singletons::gameManager->CoffeeMachines(),
        [](CoffeeMachine& machine) -> Ref<Worker>& { return machine.workerTarget; },
        [](const CoffeeMachine& machine) { return machine.isPlayerEnter; }, HasCups);
}

void Idle::FindTable(Worker& worker)
{
    FindNearest(
        worker, worker.targetTable, Singletons::gameManager->Tables(),
        [](Table& table) -> Ref<Worker>& { return table.workerTarget; },
        [](const Table& table) { return table.playerCleanEnter; }, IsDirty);
}

void Idle::FindPackageTableItem(Worker& worker)
{
    FindNearest(
        worker, worker.targetPackageTableItem, Singletons::gameManager->PackageTables(),
        [](PackageTable& table) -> Ref<Worker>& { return table.workerItemTarget; },
        [](const PackageTable& table) { return table.isPlayerItemEnter; }, HasPackages);
}

} // namespace Worker_State
