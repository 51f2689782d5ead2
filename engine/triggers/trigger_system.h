#pragma once

#include "engine/core/service.h"
#include "engine/triggers/box_trigger.h"
#include "engine/triggers/capsule_collider.h"
#include "engine/triggers/floor_grid.h"

#include <vector>

namespace Engine
{

/// Finds, once every fixed step, which walkers stand in which triggers, and reports what has changed.
class TriggerSystem : public Service<TriggerSystem>
{
public:
    void Add(CapsuleCollider& walker);
    void Remove(CapsuleCollider& walker);
    void Add(BoxTrigger& trigger);
    void Remove(BoxTrigger& trigger);

    void Step();

    /// Tells `listener` once more, after the next step, that `walker` enters the trigger of the listener's object, if
    /// the two still touch then. A listener that could not take an enter when it came asks for it again this way,
    /// step after step if need be, so that a walker who stays inside is taken once the listener is ready. Asking twice
    /// before a step tells once; an exit in between is reported as usual and the repeat is dropped.
    void TellAgain(Component& listener, Object& walker);

private:
    struct Contact
    {
        uint64_t walkerTurn = 0;
        uint64_t triggerTurn = 0;
        Ref<Collider> walker;
        Ref<Collider> trigger;

        bool operator<(const Contact& other) const
        {
            return std::pair(walkerTurn, triggerTurn) < std::pair(other.walkerTurn, other.triggerTurn);
        }
    };

    using Report = void (Component::*)(Object&);

    void PlaceTriggers();
    std::span<CapsuleCollider* const> WalkersNearTriggers();
    void FindContacts();
    /// Reports the contacts of `these` that `others` lacks.
    static void ReportMissing(const std::vector<Contact>& these, const std::vector<Contact>& others, Report report);
    static void Tell(Object& object, Object& other, Report report);
    void TellRepeats();
    /// Whether `walker` touched a trigger of `trigger` both in the last step and in this one.
    bool StaysIn(const Object& walker, const Object& trigger) const;

    Roster<CapsuleCollider> _walkers;
    Roster<BoxTrigger> _triggers;
    uint64_t _lastTurn = 0;

    /// The grid holds each trigger grown by the widest walker, so that a walker's centre alone finds its triggers.
    FloorGrid _grid;
    std::vector<Rect> _areas;
    std::vector<BoxTrigger*> _triggerOfArea;
    std::vector<CapsuleCollider*> _nearWalkers;
    float _widestWalker = 0;
    bool _isGridStale = false;

    /// Both are sorted, because rosters keep the order of the turns.
    std::vector<Contact> _contacts;
    std::vector<Contact> _earlierContacts;

    struct Repeat
    {
        Ref<Component> listener;
        Ref<Object> walker;
    };
    /// The enters to tell again after the next step, and those of this step.
    std::vector<Repeat> _repeats;
    std::vector<Repeat> _repeating;
};

} // namespace Engine
