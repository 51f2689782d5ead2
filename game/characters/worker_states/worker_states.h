#pragma once

#include "engine/routines/routine.h"
#include "game/characters/state_machine.h"

class Worker;

/// The states of a hired worker. Each exists once and serves every worker; what belongs to one worker lives on it.
/// Every job ends in `Idle`, which sends a loaded worker to the delivery of its load and an empty one to a new job.
namespace Worker_State
{

// Idle and job choice (idle_states.cpp).

/// The hub: sends a loaded worker to its delivery, an empty one to the nearest station of a job drawn by lot.
class Idle final : public State<Worker>
{
public:
    static Idle& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

    /// The nearest free station with work, claimed; they leave the worker's target field empty when none fits.
    static void FindCoffeeMachine(Worker& worker);
    static void FindTable(Worker& worker);
    static void FindPackageTableItem(Worker& worker);

private:
    static Engine::Routine IdleCoroutine(Worker* worker);
    static Engine::Routine CoffeeMachineCheck(Worker* worker);
    static Engine::Routine TableCheck(Worker* worker);
    static Engine::Routine PackageTableItemCheck(Worker* worker);
};

// Walks (walk_states.cpp). The station is already claimed and the destination set; a walk ends on arrival, or
// early where the work can vanish on the way.

/// What the walks share: the watch of the walk and, on arrival, the choice between working and giving up.
class Walk : public State<Worker>
{
public:
    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

protected:
    /// On arrival: whether the station is to be given up (the player got there first, or the work is gone).
    virtual bool GivesUp(Worker& worker) const = 0;
    /// Clears the claim and the worker's target field.
    virtual void Release(Worker& worker) const = 0;
    /// The working state that follows the walk.
    virtual State<Worker>& Work() const = 0;
    /// A walk whose work vanishes on the way ends where it stands.
    void AbortIfNoWork(Worker& worker, bool hasWork) const;

private:
    static Engine::Routine MoveCoroutine(Worker* worker, const Walk* walk);
};

class MoveToCoffeeMachine final : public Walk
{
public:
    static MoveToCoffeeMachine& instance();
    void Excute(Worker& worker) override;

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

class MoveToPackageTableItem final : public Walk
{
public:
    static MoveToPackageTableItem& instance();
    void Excute(Worker& worker) override;

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

class MoveToTable final : public Walk
{
public:
    static MoveToTable& instance();
    void Excute(Worker& worker) override;

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

class MoveToCounter final : public Walk
{
public:
    static MoveToCounter& instance();

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

class MoveToPackageTable final : public Walk
{
public:
    static MoveToPackageTable& instance();

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

class MoveToDriveCarCounter final : public Walk
{
public:
    static MoveToDriveCarCounter& instance();

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

/// The bin takes no claim and has no player test: a walk to it always ends in dumping.
class MoveToTrashBox final : public Walk
{
public:
    static MoveToTrashBox& instance();

private:
    bool GivesUp(Worker& worker) const override;
    void Release(Worker& worker) const override;
    State<Worker>& Work() const override;
};

// Pickups and cleaning (pickup_states.cpp). Each begins with an empty stack on a claimed station and ends by
// releasing it and sending the worker on with its load.

/// Takes cups from a coffee machine, up to the staff's capacity.
class PickupIngredients final : public State<Worker>
{
public:
    static PickupIngredients& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

private:
    static Engine::Routine PickupIngredientsCoroutine(Worker* worker);
};

/// Takes finished packages from a package table, up to the staff's capacity.
class PickupPackages final : public State<Worker>
{
public:
    static PickupPackages& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

private:
    static Engine::Routine PickupPackagesCoroutine(Worker* worker);
};

/// Clears a dirty table and carries all its cups away, whatever the capacity.
class CleanTable final : public State<Worker>
{
public:
    static CleanTable& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

private:
    static Engine::Routine CleanTableCoroutine(Worker* worker);
};

// Delivery, stocking and trash (delivery_states.cpp).

/// Chooses, for coffee or food, the emptiest counter stack or package table input with room, and goes there.
class DeliveryCoffee final : public State<Worker>
{
public:
    static DeliveryCoffee& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

private:
    static Engine::Routine DeliveryCoroutine(Worker* worker);
};

/// Chooses the emptiest drive-through window with room for packages, and goes there.
class DeliveryPackages final : public State<Worker>
{
public:
    static DeliveryPackages& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

private:
    static Engine::Routine DeliveryCoroutine(Worker* worker);
};

/// What the three stocking states share: the unloading routine in the worker's `storage`, which puts the load item by
/// item onto the claimed station's stack that takes its kind, and the release of that station on leaving.
class Storage : public State<Worker>
{
public:
    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

    /// Clears the work flags, the claim and the worker's target field of the station.
    virtual void Release(Worker& worker) const = 0;

protected:
    virtual Engine::Routine StorageCoroutine(Worker* worker) const = 0;
};

/// Unloads onto the counter's stack that takes the load's kind.
class CounterStorage final : public Storage
{
public:
    static CounterStorage& instance();
    void Release(Worker& worker) const override;

private:
    Engine::Routine StorageCoroutine(Worker* worker) const override;
};

/// Unloads coffee onto a package table's input.
class PackageTableStorage final : public Storage
{
public:
    static PackageTableStorage& instance();
    void Release(Worker& worker) const override;

private:
    Engine::Routine StorageCoroutine(Worker* worker) const override;
};

/// Unloads packages onto a drive-through window.
class DriveCarCounterStorage final : public Storage
{
public:
    static DriveCarCounterStorage& instance();
    void Release(Worker& worker) const override;

private:
    Engine::Routine StorageCoroutine(Worker* worker) const override;
};

/// Sends a worker with cups to the nearest bin; it decides within its entry.
class DeliveryToTrashBox final : public State<Worker>
{
public:
    static DeliveryToTrashBox& instance();

    void Enter(Worker& worker) override;

    /// The nearest bin, into `targetTrashBox`; bins take no claim.
    static void FindTrashBox(Worker& worker);
};

/// Throws everything the worker carries into its bin.
class DumpTrash final : public State<Worker>
{
public:
    static DumpTrash& instance();

    void Enter(Worker& worker) override;
    void Exit(Worker& worker) override;

private:
    static Engine::Routine DumpTrashCoroutine(Worker* worker);
};

} // namespace Worker_State
