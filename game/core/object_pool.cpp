/*
 * Recycles scene objects: they are handed out shown, taken back hidden, and new ones are made only
 * to fill the pool at the start or when none is free. Each object keeps one slot, found through
 * the index of its id, and two doubly linked chains of slot numbers thread through the slots, one
 * for free and one for used objects. Moving an object between them takes the same few steps
 * however large the pool is. Objects leave the free chain at the front and return at its end, so
 * the one that has rested longest goes out next.
 */
#include "game/core/object_pool.h"

#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

void ObjectPool::Fields(Engine::FieldList& fields)
{
    fields("prefab", prefab);
    fields("initCount", initCount);
}

void ObjectPool::Initialize(Engine::Ref<Engine::Object> holder)
{
    _slots.reserve(static_cast<size_t>(std::max(initCount, 0)));
    for (int i = 0; i < initCount; ++i)
        Append(_free, SlotOf(Create(holder)));
}

Engine::Object& ObjectPool::Create(const Engine::Ref<Engine::Object>& holder)
{
    Engine::Object& object = Engine::Scene::Instantiate(*prefab, holder);
    object.SetActive(false);
    return object;
}

Engine::Object& ObjectPool::Pop(const Engine::Ref<Engine::Object>& holder, std::optional<Engine::Vec3> position)
{
    if (_free.count == 0)
        Append(_free, SlotOf(Create(holder)));
    const int slot = _free.first;
    Engine::Object& object = *_slots[static_cast<size_t>(slot)].object;
    if (position)
        object.SetPosition(*position);
    Remove(_free, slot);
    Append(_used, slot);
    // Shown last, so that whatever the object does as it appears already finds it handed out.
    object.SetActive(true);
    return object;
}

// The two chain checks let a repeated call pass: the second time the object is no longer used and
// already free, so neither chain changes.
void ObjectPool::Push(const Engine::Ref<Engine::Object>& holder, Engine::Object& object)
{
    object.SetParent(holder);
    object.SetActive(false);
    const int slot = SlotOf(object);
    if (_slots[static_cast<size_t>(slot)].used.isIn)
        Remove(_used, slot);
    if (!_slots[static_cast<size_t>(slot)].free.isIn)
        Append(_free, slot);
}

void ObjectPool::PushAll(const Engine::Ref<Engine::Object>& holder)
{
    // One at a time from the front: an object that is hidden may give others back as it goes.
    while (_used.count > 0)
    {
        const int slot = _used.first;
        Remove(_used, slot);
        // A copy, because hiding the object can add a slot and so move the vector's storage.
        const Engine::Ref<Engine::Object> object = _slots[static_cast<size_t>(slot)].object;
        if (!_slots[static_cast<size_t>(slot)].free.isIn)
            Append(_free, slot);
        if (object)
        {
            object->SetParent(holder);
            object->SetActive(false);
        }
    }
}

// Leaves the object in neither chain but keeps its slot, so a later Push makes it free again.
void ObjectPool::Forget(Engine::Object& object)
{
    if (const auto slot = FindSlot(object); slot && _slots[static_cast<size_t>(*slot)].used.isIn)
        Remove(_used, *slot);
}

bool ObjectPool::IsFree(const Engine::Object& object) const
{
    const auto slot = FindSlot(object);
    return slot && _slots[static_cast<size_t>(*slot)].free.isIn;
}

bool ObjectPool::IsUsed(const Engine::Object& object) const
{
    const auto slot = FindSlot(object);
    return slot && _slots[static_cast<size_t>(*slot)].used.isIn;
}

std::vector<Engine::Object*> ObjectPool::FreeObjects() const
{
    return ObjectsOf(_free);
}

std::vector<Engine::Object*> ObjectPool::UsedObjects() const
{
    return ObjectsOf(_used);
}

std::optional<int> ObjectPool::FindSlot(const Engine::Object& object) const
{
    const uint32_t index = object.Id().index;
    if (index >= _slotOfObject.size())
        return std::nullopt;
    const int slot = _slotOfObject[index];
    // The index alone proves nothing: the slot must still refer to this very object.
    if (slot == kNone || _slots[static_cast<size_t>(slot)].object.Get() != &object)
        return std::nullopt;
    return slot;
}

int ObjectPool::SlotOf(Engine::Object& object)
{
    if (const auto slot = FindSlot(object))
        return *slot;
    // An object that this pool never made, given back to it: from now on it is one of the pool's.
    const int slot = static_cast<int>(_slots.size());
    _slots.push_back(Slot{.object = object});
    const uint32_t index = object.Id().index;
    // Gaps get kNone: growing from 4 entries for index 9 marks 4 to 8 as having no slot.
    if (index >= _slotOfObject.size())
        _slotOfObject.resize(index + 1, kNone);
    _slotOfObject[index] = slot;
    return slot;
}

// The chain's link member picks which of the slot's two links to write, so one routine serves both
// chains. The slot must not be in this chain yet.
void ObjectPool::Append(Chain& chain, int slot)
{
    Link& link = _slots[static_cast<size_t>(slot)].*chain.link;
    link = {.previous = chain.last, .next = kNone, .isIn = true};
    if (chain.last == kNone)
        chain.first = slot;
    else
        (_slots[static_cast<size_t>(chain.last)].*chain.link).next = slot;
    chain.last = slot;
    ++chain.count;
}

// The slot must be in this chain. Taking 5 out of 2, 5, 7 joins 2 to 7; at an end, first or last
// moves instead.
void ObjectPool::Remove(Chain& chain, int slot)
{
    Link& link = _slots[static_cast<size_t>(slot)].*chain.link;
    if (link.previous == kNone)
        chain.first = link.next;
    else
        (_slots[static_cast<size_t>(link.previous)].*chain.link).next = link.next;
    if (link.next == kNone)
        chain.last = link.previous;
    else
        (_slots[static_cast<size_t>(link.next)].*chain.link).previous = link.previous;
    link = {};
    --chain.count;
}

std::vector<Engine::Object*> ObjectPool::ObjectsOf(const Chain& chain) const
{
    std::vector<Engine::Object*> objects;
    for (int slot = chain.first; slot != kNone; slot = (_slots[static_cast<size_t>(slot)].*chain.link).next)
        objects.push_back(_slots[static_cast<size_t>(slot)].object.Get());
    return objects;
}
