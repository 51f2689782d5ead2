/*
 * Keeps a list of the active workers with their states and the time each state was first seen.
 * `Look` builds the list afresh and carries the start time over from the previous one while a
 * worker stays in the same state; `Report` turns the latest list into JSON. A change is noticed
 * only when `Look` runs, so the times are as fine as the calls are frequent.
 */
#include "tools/drive/staff_watch.h"

#include "engine/core/time.h"
#include "game/characters/worker.h"
#include "game/characters/worker_states/worker_states.h"
#include "game/core/game_manager.h"
#include "game/core/singletons.h"
#include "game/core/stage.h"

#include <nlohmann/json.hpp>

#include <array>
#include <cmath>
#include <string_view>
#include <utility>

namespace Drive
{
namespace
{

using namespace Engine;

// States are shared instances, so the address alone tells which one it is. A state outside the
// table gives "?", and no state gives "none".
std::string_view NameOf(const State<Worker>* state)
{
    using namespace Worker_State;
    // The count must match the entries. A larger one would add empty pairs with a null state, and
    // these would match a null `state` before "none" is reached.
    const std::array<std::pair<const State<Worker>*, std::string_view>, 18> names{{
        {&Idle::instance(), "Idle"},
        {&MoveToCoffeeMachine::instance(), "MoveToCoffeeMachine"},
        {&PickupIngredients::instance(), "PickupIngredients"},
        {&MoveToCounter::instance(), "MoveToCounter"},
        {&CounterStorage::instance(), "CounterStorage"},
        {&MoveToPackageTable::instance(), "MoveToPackageTable"},
        {&PackageTableStorage::instance(), "PackageTableStorage"},
        {&MoveToDriveCarCounter::instance(), "MoveToDriveCarCounter"},
        {&DriveCarCounterStorage::instance(), "DriveCarCounterStorage"},
        {&DeliveryCoffee::instance(), "DeliveryCoffee"},
        {&DeliveryPackages::instance(), "DeliveryPackages"},
        {&MoveToTable::instance(), "MoveToTable"},
        {&CleanTable::instance(), "CleanTable"},
        {&MoveToTrashBox::instance(), "MoveToTrashBox"},
        {&DumpTrash::instance(), "DumpTrash"},
        {&DeliveryToTrashBox::instance(), "DeliveryToTrashBox"},
        {&MoveToPackageTableItem::instance(), "MoveToPackageTableItem"},
        {&PickupPackages::instance(), "PickupPackages"},
    }};
    for (const auto& [each, name] : names)
        if (each == state)
            return name;
    return state ? "?" : "none";
}

// To the millisecond: 1.23456 becomes 1.235.
double Rounded(double seconds)
{
    return std::round(seconds * 1000) / 1000;
}

} // namespace

StaffWatch& StaffWatch::Instance()
{
    static StaffWatch watch;
    return watch;
}

void StaffWatch::Look()
{
    const GameManager* game = Singletons::gameManager.Get();
    if (!game || game->StageDatas().IsEmpty())
    {
        // Without a stage the list is forgotten, so times start anew with the next one; the
        // longest walk is kept.
        _seen.clear();
        return;
    }
    const double now = Time::Real();
    std::vector<Seen> seen;
    for (const Ref<Worker>& worker : game->CurStageData().Workers())
    {
        // A worker that is switched off drops out of the list, and its time starts from zero when
        // it comes back.
        if (!worker || !worker->Owner().IsActiveInScene() || !worker->HasStateMachine())
            continue;
        const State<Worker>* state = worker->thisStateMachine().GetCurrentState();
        Seen current{worker, state, now};
        // The same worker in the same state keeps its old start: first seen at 10 s and still
        // there at 12.5 s, it has spent 2.5 s. Otherwise `since` stays at now.
        for (const Seen& before : _seen)
            if (before.worker.Get() == worker.Get() && before.state == state)
                current.since = before.since;
        // Only states derived from `Walk` count. The cast gives null for a null state, so a worker
        // without one is passed over.
        if (dynamic_cast<const Worker_State::Walk*>(state))
            _longestWalk = std::max(_longestWalk, now - current.since);
        seen.push_back(current);
    }
    _seen = std::move(seen);
}

Json StaffWatch::Report() const
{
    Json staff = Json::array();
    // Measured up to this call, not up to the last `Look`.
    const double now = Time::Real();
    for (const Seen& each : _seen)
        if (each.worker)
            staff.push_back({{"path", each.worker->Owner().Path()},
                             {"state", NameOf(each.state)},
                             {"seconds", Rounded(now - each.since)}});
    return staff;
}

} // namespace Drive
