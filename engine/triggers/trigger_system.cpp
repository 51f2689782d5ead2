#include "engine/triggers/trigger_system.h"

#include <algorithm>

namespace Engine
{

void TriggerSystem::Add(CapsuleCollider& walker)
{
    _walkers.Join(walker, walker._seat);
    walker._turn = ++_lastTurn;
}

void TriggerSystem::Remove(CapsuleCollider& walker)
{
    _walkers.Leave(walker._seat);
    walker._turn = 0;
}

void TriggerSystem::Add(BoxTrigger& trigger)
{
    _triggers.Join(trigger, trigger._seat);
    trigger._turn = ++_lastTurn;
    _isGridStale = true;
}

void TriggerSystem::Remove(BoxTrigger& trigger)
{
    _triggers.Leave(trigger._seat);
    trigger._turn = 0;
    _isGridStale = true;
}

void TriggerSystem::Step()
{
    std::swap(_contacts, _earlierContacts);
    // What was asked before this step is told after it; what its reports ask waits for the next one.
    std::swap(_repeats, _repeating);
    _repeats.clear();
    // A walker wider than any before turns up only while contacts are sought; the search is then repeated.
    do
    {
        PlaceTriggers();
        FindContacts();
    } while (_isGridStale);

    // Exits come first, so that the pad which a walker leaves lets go before the next one takes hold.
    ReportMissing(_earlierContacts, _contacts, &Component::OnTriggerExit);
    ReportMissing(_contacts, _earlierContacts, &Component::OnTriggerEnter);
    TellRepeats();
}

void TriggerSystem::TellAgain(Component& listener, Object& walker)
{
    const Ref<Component> asker = &listener;
    const Ref<Object> other = &walker;
    if (std::ranges::none_of(_repeats,
                             [&](const Repeat& repeat) { return repeat.listener == asker && repeat.walker == other; }))
        _repeats.push_back({asker, other});
}

void TriggerSystem::TellRepeats()
{
    for (const Repeat& repeat : _repeating)
    {
        Component* listener = repeat.listener.Get();
        Object* walker = repeat.walker.Get();
        // A pair that has only just met was told by the step itself.
        if (listener && walker && listener->IsLive() && StaysIn(*walker, listener->Owner()))
            listener->Call(&Component::OnTriggerEnter, *walker);
    }
    _repeating.clear();
}

bool TriggerSystem::StaysIn(const Object& walker, const Object& trigger) const
{
    const auto isPair = [&](const Contact& contact) {
        const Collider* walkerSide = contact.walker.Get();
        const Collider* triggerSide = contact.trigger.Get();
        return walkerSide && triggerSide && &walkerSide->Owner() == &walker && &triggerSide->Owner() == &trigger;
    };
    const auto now = std::ranges::find_if(_contacts, isPair);
    return now != _contacts.end() && std::binary_search(_earlierContacts.begin(), _earlierContacts.end(), *now);
}

void TriggerSystem::PlaceTriggers()
{
    _triggers.ForEach([this](BoxTrigger& trigger) {
        const uint32_t version = trigger.Transform().PoseVersion();
        if (std::exchange(trigger._placedVersion, version) == version)
            return;
        trigger._placed = trigger.WorldBox();
        _isGridStale = true;
    });
    if (!std::exchange(_isGridStale, false))
        return;

    _areas.clear();
    _triggerOfArea.clear();
    _triggers.ForEach([this](BoxTrigger& trigger) {
        const Bounds bounds = trigger._placed.Around();
        _areas.push_back({OnFloor(bounds.min) - _widestWalker, OnFloor(bounds.max) + _widestWalker});
        _triggerOfArea.push_back(&trigger);
    });
    _grid.Build(_areas);
}

// Most walkers are near no trigger. Sifting them out without a branch keeps the processor's pipeline full.
std::span<CapsuleCollider* const> TriggerSystem::WalkersNearTriggers()
{
    _nearWalkers.resize(_walkers.Count());
    size_t count = 0;
    float widest = _widestWalker;
    _walkers.ForEach([&](CapsuleCollider& walker) {
        widest = std::max(widest, walker.radius);
        _nearWalkers[count] = &walker;
        count += _grid.Near(OnFloor(walker.Foot())).empty() ? 0 : 1;
    });
    _isGridStale = std::exchange(_widestWalker, widest) != widest;
    return {_nearWalkers.data(), count};
}

void TriggerSystem::FindContacts()
{
    _contacts.clear();
    for (CapsuleCollider* walker : WalkersNearTriggers())
    {
        const Vec3 foot = walker->Foot();
        for (const uint32_t area : _grid.Near(OnFloor(foot)))
        {
            BoxTrigger* trigger = _triggerOfArea[area];
            if (_areas[area].Contains(OnFloor(foot)) && &trigger->Owner() != &walker->Owner() &&
                trigger->_placed.TouchesCapsule(foot, walker->radius, walker->height))
                _contacts.push_back({walker->_turn, trigger->_turn, walker, trigger});
        }
    }
}

void TriggerSystem::ReportMissing(const std::vector<Contact>& these, const std::vector<Contact>& others, Report report)
{
    auto other = others.begin();
    for (const Contact& contact : these)
    {
        while (other != others.end() && *other < contact)
            ++other;
        if (other != others.end() && !(contact < *other))
            continue;

        // Either side may have been switched off, even by the report just before this one.
        const Collider* walker = contact.walker.Get();
        const Collider* trigger = contact.trigger.Get();
        if (!walker || !trigger || walker->_turn != contact.walkerTurn || trigger->_turn != contact.triggerTurn)
            continue;
        Tell(trigger->Owner(), walker->Owner(), report);
        Tell(walker->Owner(), trigger->Owner(), report);
    }
}

void TriggerSystem::Tell(Object& object, Object& other, Report report)
{
    for (size_t i = 0; i < object.Components().size(); ++i) // NOLINT(modernize-loop-convert): it may grow
        if (Component& component = *object.Components()[i]; component.IsLive())
            component.Call(report, other);
}

} // namespace Engine
