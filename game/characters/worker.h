#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/characters/carried_stack.h"
#include "game/characters/character.h"
#include "game/characters/state_machine.h"
#include "game/core/character_data.h"

#include <optional>

namespace Engine
{
class NavAgent;
class ParticleEmitter;
} // namespace Engine

class CoffeeMachine;
class Counter;
class DriveCarCounter;
class Item;
class PackageTable;
class Table;
class TrashBox;

/// A hired staff member. Its state machine picks the chores (fetching coffee and packages, stocking the counters,
/// the package tables and the drive-through, cleaning tables, emptying cups into a bin); the worker itself keeps
/// all that belongs to one staff member: its stack, the stations it has claimed and the routines that work on them.
///
/// A station side is claimed by writing the worker into the side's claim field and the station into the worker's
/// target field of that kind; both are set together and cleared together. While the worker moves goods there it
/// also sets the side's work flag, which holds the player's transfer back for the item in hand.
class Worker : public Character
{
public:
    static constexpr Engine::RoutineName kUpdateCoroutine = "UpdateCoroutine";
    /// Metres from a station's working point within which a worker works where it stands.
    static constexpr float kReach = 0.5f;

    Worker();

    /// Made the first time it is asked for or the worker is switched on, and kept for the worker's life.
    StateMachine<Worker>& thisStateMachine()
    {
        if (!_stateMachine)
            _stateMachine.emplace(*this);
        return *_stateMachine;
    }
    bool HasStateMachine() const { return _stateMachine.has_value(); }
    Engine::Transform& ItemParent() const { return *_itemParent; }
    CarriedStack::Items& GetItems() { return _getItems; }
    void SetGetItems(CarriedStack::Items items) { _getItems = std::move(items); }
    Engine::NavAgent& ThisAgent() const;
    void SetThisAgent(Engine::Ref<Engine::NavAgent> agent) { _thisAgent = agent; }

    /// Landing of an item that flew onto the worker: it is already on the list; this puts it `height` up the carry
    /// point and lays the stack out again.
    void GetItem(Item& ingredient, float height);
    /// Lays the carried stack out as the player's is laid out.
    void ItemReposition(float rotationY);
    /// Starts or stops the speed particles, unless they already are so.
    void ActiveSpeedParticle(bool isActive);

    // What several states share.
    /// Sum of the heights of what the worker carries, in flight or not.
    float CarriedHeight() const;
    /// The kind at the bottom of the stack, `Total` when it carries nothing.
    ItemType CarriedKind() const;
    /// "Carry" is 1 while loaded.
    void SetCarry(bool carrying);
    /// "Run" is true while walking to a station.
    void SetRun(bool running);
    void ShowBalloon();
    void HideBalloon();
    /// Puts a worker that has fallen off the walkable floor back on its nearest edge, so that it can walk again.
    void RecoverOffMesh();
    /// Stands still where it is.
    void StopMoving();
    /// Sets the walk's destination.
    void MoveTo(Engine::Vec3 destination);
    /// Straight-line distance from the worker to `point`.
    float DistanceTo(Engine::Vec3 point) const;
    /// Whether the agent can be sent somewhere now.
    bool IsAgentReady() const;
    /// The walk has come within reach of its end.
    bool HasArrived() const;
    /// Takes `item` off whatever holds it and flies it onto the top of the stack, `height` up the carry point.
    void FlyOnto(Item& item, float height);

    void Fields(Engine::FieldList& fields) override;

    Engine::Vec3 foodTableGoalPosition{0};
    Engine::Vec3 customerTableGoalPosition{0};

    // The station each kind of job is heading to or working on; empty without such a job.
    Engine::Ref<CoffeeMachine> targetCoffeeMachine;
    Engine::Ref<Table> targetTable;
    Engine::Ref<Counter> targetCounter;
    Engine::Ref<DriveCarCounter> targetDriveCarCounter;
    Engine::Ref<TrashBox> targetTrashBox;
    /// The side that takes coffee in.
    Engine::Ref<PackageTable> targetPackageTable;
    /// The side that gives packages out.
    Engine::Ref<PackageTable> targetPackageTableItem;

    /// While true the stack is not laid out again.
    bool isStackItemsMove = false;
    Engine::Ref<Engine::ParticleEmitter> speedParticle;
    /// Shown while the worker finds nothing to do.
    Engine::Ref<Engine::Object> sleepBalloon;
    BoostObject moveSpeedBoostObject;
    BoostObject capacityBoostObject;

    // The routines that the states run on this worker; a state's exit stops its own.
    Engine::RoutineHandle idle;
    Engine::RoutineHandle coffeeMachineCheck;
    Engine::RoutineHandle tableCheck;
    Engine::RoutineHandle packageTableItemCheck;
    Engine::RoutineHandle MoveAgent;
    Engine::RoutineHandle cleanTable;
    Engine::RoutineHandle dumpTrash;
    Engine::RoutineHandle pickup;
    Engine::RoutineHandle delivery;
    Engine::RoutineHandle storage;

    /// Degrees: the balloon's world rotation whenever it is shown, so that it faces the camera.
    Engine::Vec3 sleepBalloonAngle{45, 45, 0};

protected:
    void ResetReferences() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    Engine::Routine UpdateCoroutine();

    std::optional<StateMachine<Worker>> _stateMachine;
    Engine::Ref<Engine::Object> _itemParent;
    CarriedStack::Items _getItems;
    /// Found on the own object when the data names none.
    mutable Engine::Ref<Engine::NavAgent> _thisAgent;
};
