#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/scene/object.h"

#include <optional>
#include <vector>

namespace Engine
{
class FieldList;
}

/// The objects of one pooled kind: the template, how many to make up front, the free ones in the order in which they
/// are handed out, and those handed out. Taking, giving back and asking where an object is cost O(1): each list is
/// linked through the pool's own slots, which are made once per object and never freed.
class ObjectPool
{
public:
    /// The template of the kind (scene data).
    Engine::Ref<Engine::Object> prefab;
    /// Objects made when the scene starts.
    int initCount = 0;

    /// Makes the first objects, each inactive under `holder` and free.
    void Initialize(Engine::Ref<Engine::Object> holder);
    /// The first free object, made anew when none is free; placed at `position` if given, then shown and counted as
    /// handed out.
    Engine::Object& Pop(const Engine::Ref<Engine::Object>& holder, std::optional<Engine::Vec3> position);
    /// Under `holder`, hidden and free again; an object already free stays once on the list.
    void Push(const Engine::Ref<Engine::Object>& holder, Engine::Object& object);
    /// Gives back everything handed out, in the order in which it was handed out.
    void PushAll(const Engine::Ref<Engine::Object>& holder);
    /// Forgets that the object was handed out; it is then on neither list.
    void Forget(Engine::Object& object);

    int FreeCount() const { return _free.count; }
    int UsedCount() const { return _used.count; }
    bool IsFree(const Engine::Object& object) const;
    bool IsUsed(const Engine::Object& object) const;
    /// The free objects in the order in which they will be handed out (for checks; it makes a list).
    std::vector<Engine::Object*> FreeObjects() const;
    std::vector<Engine::Object*> UsedObjects() const;

    void Fields(Engine::FieldList& fields);

private:
    static constexpr int kNone = -1;

    struct Link
    {
        int previous = kNone;
        int next = kNone;
        bool isIn = false;
    };

    struct Slot
    {
        Engine::Ref<Engine::Object> object;
        Link free;
        Link used;
    };

    /// A list threaded through the slots by one of their two links.
    struct Chain
    {
        Link Slot::*link;
        int first = kNone;
        int last = kNone;
        int count = 0;
    };

    Engine::Object& Create(const Engine::Ref<Engine::Object>& holder);
    int SlotOf(Engine::Object& object);
    std::optional<int> FindSlot(const Engine::Object& object) const;
    void Append(Chain& chain, int slot);
    void Remove(Chain& chain, int slot);
    std::vector<Engine::Object*> ObjectsOf(const Chain& chain) const;

    std::vector<Slot> _slots;
    /// From the index of an object's id to its slot; `kNone` where none. It grows as a list does, so a pool that grows
    /// in play seldom reaches the allocator.
    std::vector<int> _slotOfObject;
    Chain _free{&Slot::free};
    Chain _used{&Slot::used};
};
