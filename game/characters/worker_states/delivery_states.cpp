#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/claims.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/stations/counter.h"
#include "game/stations/drive_car_counter.h"
#include "game/stations/package_table.h"
#include "game/stations/transfer.h"
#include "game/stations/trash_box.h"

#include <array>
#include <limits>
#include <optional>

using namespace Engine;

namespace Worker_State
{

namespace
{

/// Seconds a delivery waits before it chooses.
constexpr float kChooseSeconds = 0.3f;
/// Seconds a worker with nowhere to put its load waits before it chooses again.
constexpr float kNoRoomSeconds = 0.5f;
/// Seconds between two items put down, and the stand after the last.
constexpr float kItemSeconds = 0.05f;
constexpr float kAfterLoadSeconds = 0.3f;
/// Fill of a station that has not been looked at yet: any real one is smaller.
constexpr int kNoFill = 99999;
/// Share of the horizontal way from a stack's base back towards the worker where an item lands, before it
/// slides onto the stack.
constexpr float kLandingShare = 0.1f;

/// One station stack that workers put goods on.
template <class Station>
struct StockSide
{
    Ref<Worker> Station::*claim;
    bool Station::*workFlag;
    bool Station::*playerFlag;
    ItemStack& (*stack)(Station&);
    Object* (*base)(Station&);
    int (*limit)(const Station&);
    void (*restack)(Station&);
};

constexpr StockSide<Counter> kCounterCoffee{&Counter::workerTarget,
                                            &Counter::workerStorageCoffeeEnter,
                                            &Counter::isPlayerStorageCoffeeEnter,
                                            [](Counter& counter) -> ItemStack& { return counter.CoffeeStack(); },
                                            [](Counter& counter) { return &counter.CoffeeParent(); },
                                            [](const Counter& counter) { return counter.MaxItemValue(); },
                                            [](Counter& counter) { counter.ItemReposition(); }};

constexpr StockSide<Counter> kCounterFood{&Counter::workerTarget,
                                          &Counter::workerStorageFoodEnter,
                                          &Counter::isPlayerStorageFoodEnter,
                                          [](Counter& counter) -> ItemStack& { return counter.FoodStack(); },
                                          [](Counter& counter) { return &counter.FoodParent(); },
                                          [](const Counter& counter) { return counter.MaxItemValue(); },
                                          [](Counter& counter) { counter.ItemReposition(); }};

constexpr StockSide<PackageTable> kPackageInput{
    &PackageTable::workerIngredientTarget,
    &PackageTable::workerIngredientStorageEnter,
    &PackageTable::isPlayerIngredientEnter,
    [](PackageTable& table) -> ItemStack& { return table.IngredientStack(); },
    [](PackageTable& table) { return table.ingredientsTransform.Get(); },
    [](const PackageTable& table) { return table.MaxIngredientValue(); },
    [](PackageTable& table) { table.IngredientReposition(); }};

constexpr StockSide<DriveCarCounter> kWindow{&DriveCarCounter::workerTarget,
                                             &DriveCarCounter::workerStorageEnter,
                                             &DriveCarCounter::isPlayerStorageEnter,
                                             [](DriveCarCounter& counter) -> ItemStack& { return counter.Stack(); },
                                             [](DriveCarCounter& counter) { return &counter.ItemParent(); },
                                             [](const DriveCarCounter& counter) { return counter.MaxItemValue(); },
                                             [](DriveCarCounter& counter) { counter.ItemReposition(); }};

/// The stacks of a station that take goods of one kind, in the order they are tried; empty entries take nothing.
template <class Station>
using Sides = std::array<const StockSide<Station>*, 2>;

/// A counter's coffee stack is tried before its food stack.
Sides<Counter> SidesFor(const Counter& counter, ItemType kind)
{
    return {kind == counter.coffeeType ? &kCounterCoffee : nullptr, kind == counter.foodType ? &kCounterFood : nullptr};
}

Sides<PackageTable> SidesFor(const PackageTable& table, ItemType kind)
{
    return {kind == table.ingredientType ? &kPackageInput : nullptr, nullptr};
}

Sides<DriveCarCounter> SidesFor(const DriveCarCounter& counter, ItemType kind)
{
    return {kind == counter.itemType ? &kWindow : nullptr, nullptr};
}

/// The stack of `station` that a load of `kind` goes on: the first that takes the kind, full or not.
template <class Station>
const StockSide<Station>* StackFor(const Station& station, ItemType kind)
{
    for (const StockSide<Station>* side : SidesFor(station, kind))
        if (side)
            return side;
    return nullptr;
}

/// The fill of `side` on `station` when the side is free and has room, else none.
template <class Station>
std::optional<int> Room(Station& station, const StockSide<Station>& side)
{
    if (!station.IsLive() || station.*side.playerFlag || station.*side.claim)
        return std::nullopt;
    const int fill = side.stack(station).Count();
    return fill < side.limit(station) ? std::optional<int>(fill) : std::nullopt;
}

/// The fill of the first stack of `station` that takes `kind` and is free with room.
template <class Station>
std::optional<int> Fill(Station& station, ItemType kind)
{
    for (const StockSide<Station>* side : SidesFor(station, kind))
        if (side)
            if (const std::optional<int> fill = Room(station, *side))
                return fill;
    return std::nullopt;
}

/// The choice of a window looks at no kind: each stage's windows take the packages that its package tables make.
std::optional<int> Fill(DriveCarCounter& counter, ItemType /*kind*/)
{
    return Room(counter, kWindow);
}

/// The free stack with the most room for the load among `list`; on equal fills the earlier in the list.
template <class Station>
Station* Emptiest(List<Ref<Station>>& list, ItemType kind, int& bestFill)
{
    Station* best = nullptr;
    bestFill = kNoFill;
    for (const Ref<Station>& entry : list)
    {
        Station* station = entry.Get();
        if (!station)
            continue;
        const std::optional<int> fill = Fill(*station, kind);
        if (fill && *fill < bestFill)
        {
            bestFill = *fill;
            best = station;
        }
    }
    return best;
}

/// Flies `item` from the worker onto `side` of `station`, as the `count`-th of its stack. It lands a tenth of the
/// horizontal way back towards the worker and slides onto the stack.
template <class Station>
void Throw(Item& item, Station& station, const StockSide<Station>* side, int count)
{
    Object& base = *side->base(station);
    Vec3 offset = kZero;
    if (count > 0)
    {
        offset = kLandingShare * (item.Transform().Position() - base.Position());
        offset.y = 0;
    }
    const ItemGrid& grid = side->stack(station).Grid();
    const Vec3 landing = base.ToWorld(grid.Place(grid.ShownIndex(count), item)) + offset;
    item.Owner().SetParent(nullptr, Keep::WorldPose);
    Tweens::Kill(item.Owner());
    const Ref<Item> flying = item;
    const Ref<Station> onto = station;
    item.Parabola(landing, Item::kFlightSeconds, Item::kArcHeight, [flying, onto, side] {
        if (!flying)
            return;
        Station* at = onto.Get();
        Object* root = at && at->IsLive() ? side->base(*at) : nullptr;
        if (!root)
        {
            // The station was put away meanwhile: the item goes back to its pool rather than onto nothing.
            Transfer::GiveBack(*flying);
            return;
        }
        ItemStack& stack = side->stack(*at);
        const Vec3 place = stack.NextPlace(*flying);
        flying->Owner().SetParent(root, Keep::WorldPose);
        Tweens::MoveLocal(flying->Owner(), Axis::X, place.x, Transfer::kSlideSeconds);
        Tweens::MoveLocal(flying->Owner(), Axis::Z, place.z, Transfer::kSlideSeconds);
        stack.Add(*flying);
        side->restack(*at);
    });
}

/// Puts the load item by item onto the claimed station's stack that takes its kind, up to the stack's limit, then
/// hands the worker back to the hub with whatever is left.
template <class Station>
Routine Stock(Worker* worker, const Storage& state, Ref<Station> Worker::*target)
{
    StateMachine<Worker>& machine = worker->thisStateMachine();
    const auto leave = [worker, &state, &machine] {
        state.Release(*worker);
        machine.ChangeState(Idle::instance());
    };
    CarriedStack::DropGone(worker->GetItems());
    Station* station = (worker->*target).Get();
    const StockSide<Station>* side = nullptr;
    if (station && !worker->GetItems().IsEmpty())
        side = StackFor(*station, worker->CarriedKind());
    if (!side || !side->base(*station))
    {
        // A load that fits no stack here is taken back to the hub, which finds it another place.
        leave();
        co_return;
    }
    if (station->*side->playerFlag)
        co_await While([worker, target, side] {
            const Station* at = (worker->*target).Get();
            return at && at->*side->playerFlag;
        });
    station = (worker->*target).Get();
    if (!station)
    {
        leave();
        co_return;
    }

    station->*side->workFlag = true;
    int count = side->stack(*station).Count();
    CarriedStack::Items& carried = worker->GetItems();
    while (!carried.IsEmpty() && count < side->limit(*station))
    {
        Item* top = carried.Last().Get();
        carried.RemoveAt(carried.Count() - 1);
        worker->ItemReposition(0);
        if (!top)
            continue;
        Throw(*top, *station, side, count);
        ++count;
        if (station->*side->playerFlag)
        {
            // The player has stepped onto the stack: the item in the air lands, the rest stays with the worker.
            leave();
            co_return;
        }
        co_await Seconds(kItemSeconds);
        station = (worker->*target).Get();
        if (!station)
        {
            leave();
            co_return;
        }
    }

    if (carried.IsEmpty())
        worker->SetCarry(false);
    co_await Seconds(kAfterLoadSeconds);
    leave();
}

} // namespace

// Coffee and food.

DeliveryCoffee& DeliveryCoffee::instance()
{
    static DeliveryCoffee _instance;
    return _instance;
}

void DeliveryCoffee::Enter(Worker& worker)
{
    worker.StartRoutine(worker.delivery, DeliveryCoroutine(&worker));
}

void DeliveryCoffee::Exit(Worker& worker)
{
    worker.StopRoutine(worker.delivery);
}

Routine DeliveryCoffee::DeliveryCoroutine(Worker* worker)
{
    Release(*worker, worker->targetCounter, &Counter::workerTarget);
    Release(*worker, worker->targetPackageTable, &PackageTable::workerIngredientTarget);
    co_await Seconds(kChooseSeconds);
    StateMachine<Worker>& machine = worker->thisStateMachine();
    CarriedStack::DropGone(worker->GetItems());
    if (worker->GetItems().IsEmpty())
    {
        machine.ChangeState(Idle::instance());
        co_return;
    }

    GameManager& game = *Singletons::gameManager;
    const ItemType kind = worker->CarriedKind();
    int counterFill = kNoFill;
    int tableFill = kNoFill;
    Counter* counter = Emptiest(game.Counters(), kind, counterFill);
    PackageTable* table = Emptiest(game.PackageTables(), kind, tableFill);
    if (counter && table)
    {
        if (tableFill < counterFill || (tableFill == counterFill && Random::Range(0, 2) == 1))
            counter = nullptr;
        else
            table = nullptr;
    }
    if (counter)
    {
        worker->targetCounter = *counter;
        counter->workerTarget = *worker;
        // The worker goes to the coffee stack's point for food as well.
        const Vec3 point = counter->CoffeeParent().Position();
        if (worker->DistanceTo(point) > Worker::kReach && worker->IsAgentReady())
        {
            worker->MoveTo(point);
            machine.ChangeState(MoveToCounter::instance());
        }
        else
            machine.ChangeState(CounterStorage::instance());
        co_return;
    }
    if (table && table->ingredientsTransform)
    {
        worker->targetPackageTable = *table;
        table->workerIngredientTarget = *worker;
        const Vec3 point = table->ingredientsTransform->Position();
        if (worker->DistanceTo(point) > Worker::kReach)
        {
            worker->RecoverOffMesh();
            worker->MoveTo(point);
            machine.ChangeState(MoveToPackageTable::instance());
        }
        else
            machine.ChangeState(PackageTableStorage::instance());
        co_return;
    }

    // Nowhere with room: the load is kept and the choice made again.
    co_await Seconds(kNoRoomSeconds);
    machine.ChangeState(instance());
}

// Packages.

DeliveryPackages& DeliveryPackages::instance()
{
    static DeliveryPackages _instance;
    return _instance;
}

void DeliveryPackages::Enter(Worker& worker)
{
    worker.StartRoutine(worker.delivery, DeliveryCoroutine(&worker));
}

void DeliveryPackages::Exit(Worker& worker)
{
    worker.StopRoutine(worker.delivery);
}

Routine DeliveryPackages::DeliveryCoroutine(Worker* worker)
{
    Release(*worker, worker->targetDriveCarCounter, &DriveCarCounter::workerTarget);
    co_await Seconds(kChooseSeconds);
    StateMachine<Worker>& machine = worker->thisStateMachine();
    CarriedStack::DropGone(worker->GetItems());
    if (worker->GetItems().IsEmpty())
    {
        machine.ChangeState(Idle::instance());
        co_return;
    }

    int fill = kNoFill;
    if (DriveCarCounter* window = Emptiest(Singletons::gameManager->DriveCarCounters(), worker->CarriedKind(), fill))
    {
        worker->targetDriveCarCounter = *window;
        window->workerTarget = *worker;
        const Vec3 point = window->ItemParent().Position();
        if (worker->DistanceTo(point) > Worker::kReach)
        {
            worker->RecoverOffMesh();
            worker->MoveTo(point);
            machine.ChangeState(MoveToDriveCarCounter::instance());
        }
        else
            machine.ChangeState(DriveCarCounterStorage::instance());
        co_return;
    }

    // Nowhere with room: the hub sends the worker back here with its load.
    co_await Seconds(kNoRoomSeconds);
    machine.ChangeState(Idle::instance());
}

// Stocking.

void Storage::Enter(Worker& worker)
{
    worker.StartRoutine(worker.storage, StorageCoroutine(&worker));
}

void Storage::Exit(Worker& worker)
{
    Release(worker);
    worker.StopRoutine(worker.storage);
}

CounterStorage& CounterStorage::instance()
{
    static CounterStorage _instance;
    return _instance;
}

void CounterStorage::Release(Worker& worker) const
{
    // One claim serves both stacks, so both work flags go with it.
    if (Counter* counter = worker.targetCounter.Get(); counter && counter->workerTarget.Get() == &worker)
    {
        counter->workerStorageCoffeeEnter = false;
        counter->workerStorageFoodEnter = false;
    }
    Worker_State::Release(worker, worker.targetCounter, &Counter::workerTarget);
}

Routine CounterStorage::StorageCoroutine(Worker* worker) const
{
    return Stock(worker, *this, &Worker::targetCounter);
}

PackageTableStorage& PackageTableStorage::instance()
{
    static PackageTableStorage _instance;
    return _instance;
}

void PackageTableStorage::Release(Worker& worker) const
{
    Worker_State::Release(worker, worker.targetPackageTable, kPackageInput.claim, kPackageInput.workFlag);
}

Routine PackageTableStorage::StorageCoroutine(Worker* worker) const
{
    return Stock(worker, *this, &Worker::targetPackageTable);
}

DriveCarCounterStorage& DriveCarCounterStorage::instance()
{
    static DriveCarCounterStorage _instance;
    return _instance;
}

void DriveCarCounterStorage::Release(Worker& worker) const
{
    Worker_State::Release(worker, worker.targetDriveCarCounter, kWindow.claim, kWindow.workFlag);
}

Routine DriveCarCounterStorage::StorageCoroutine(Worker* worker) const
{
    return Stock(worker, *this, &Worker::targetDriveCarCounter);
}

// Cups to the bin.

DeliveryToTrashBox& DeliveryToTrashBox::instance()
{
    static DeliveryToTrashBox _instance;
    return _instance;
}

void DeliveryToTrashBox::Enter(Worker& worker)
{
    StateMachine<Worker>& machine = worker.thisStateMachine();
    FindTrashBox(worker);
    TrashBox* bin = worker.targetTrashBox.Get();
    if (!bin)
    {
        machine.ChangeState(Idle::instance());
        return;
    }
    const Vec3 point = bin->ItemParent().Position();
    if (worker.DistanceTo(point) > Worker::kReach)
    {
        worker.RecoverOffMesh();
        worker.MoveTo(point);
        machine.ChangeState(MoveToTrashBox::instance());
    }
    else
        machine.ChangeState(DumpTrash::instance());
}

void DeliveryToTrashBox::FindTrashBox(Worker& worker)
{
    worker.targetTrashBox = nullptr;
    float best = std::numeric_limits<float>::infinity();
    for (const Ref<TrashBox>& entry : Singletons::gameManager->TrashBox())
    {
        TrashBox* bin = entry.Get();
        if (!bin)
            continue;
        const float distance = worker.DistanceTo(bin->Transform().Position());
        if (distance < best)
        {
            best = distance;
            worker.targetTrashBox = *bin;
        }
    }
}

DumpTrash& DumpTrash::instance()
{
    static DumpTrash _instance;
    return _instance;
}

void DumpTrash::Enter(Worker& worker)
{
    worker.StartRoutine(worker.dumpTrash, DumpTrashCoroutine(&worker));
}

void DumpTrash::Exit(Worker& worker)
{
    worker.targetTrashBox = nullptr;
    worker.StopRoutine(worker.dumpTrash);
}

Routine DumpTrash::DumpTrashCoroutine(Worker* worker)
{
    CarriedStack::Items& carried = worker->GetItems();
    while (!carried.IsEmpty())
    {
        Item* top = carried.Last().Get();
        carried.RemoveAt(carried.Count() - 1);
        worker->ItemReposition(0);
        if (!top)
            continue;
        const TrashBox* bin = worker->targetTrashBox.Get();
        if (!bin)
        {
            // Without its bin the worker keeps the rest of its load for the hub to send elsewhere.
            carried.Add(*top);
            worker->ItemReposition(0);
            worker->thisStateMachine().ChangeState(Idle::instance());
            co_return;
        }
        Item& item = *top;
        item.Owner().SetParent(nullptr, Keep::WorldPose);
        Tweens::Kill(item.Owner());
        const Ref<Item> flying = item;
        item.Parabola(bin->ItemParent().Position(), Item::kFlightSeconds, Item::kArcHeight, [flying] {
            if (flying)
                Transfer::GiveBack(*flying);
        });
        co_await Seconds(kItemSeconds);
    }
    worker->SetCarry(false);
    co_await Seconds(kAfterLoadSeconds);
    worker->targetTrashBox = nullptr;
    worker->thisStateMachine().ChangeState(Idle::instance());
}

} // namespace Worker_State
