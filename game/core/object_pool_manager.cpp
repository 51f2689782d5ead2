/*
 * Routes each take, return and forget of a pooled object to the pool that its kind's number
 * selects in the group of its enumeration; the overload picks the group, and the group's parent
 * goes along as the holder. Waking enters the manager in the shared entries and fills the pools.
 * Particle effects take one more path: taking one also lists it in `_playingEffects`, and a
 * routine looks through that list frame by frame and gives back the effects that have gone
 * inactive. The routine ends when the list is empty, and the next effect taken starts it again.
 */
#include "game/core/object_pool_manager.h"

#include "engine/assets/fields.h"
#include "game/core/singletons.h"

#include <algorithm>

namespace
{

using Group = ObjectPoolManager::Group;

// The kind's number is the index, with no range test here, so the scene's list needs one pool per
// value in the order of the enumeration: `ParticleType::ConfettiRain` is 1 and takes `pools[1]`.
// Reordering an enumeration without its scene data would hand out objects of another kind.
template <class Kind>
ObjectPool& PoolOf(Group& group, Kind kind)
{
    return group.pools[static_cast<int>(kind)];
}

// The same name starts the routine and asks whether it runs, which keeps it to one running copy.
constexpr Engine::RoutineName kReturnPlayedEffects = "ReturnPlayedEffects";
/// Effects that play at once, as in a busy cafe; more only make the list grow.
constexpr int kPlayingRoom = 16;

} // namespace

Engine::Object& ObjectPoolManager::PopFromPool(ItemType kind)
{
    return PoolOf(_items, kind).Pop(_items.parent, std::nullopt);
}

Engine::Object& ObjectPoolManager::PopFromPool(ParticleType kind, Engine::Vec3 position)
{
    Engine::Object& effect = PoolOf(_particles, kind).Pop(_particles.parent, position);
    // An effect given back early keeps its entry until the routine's next pass. If it is taken
    // again before that, the old entry still serves, and a second one would watch the same object
    // twice.
    const bool isWatched = std::ranges::any_of(
        _playingEffects, [&effect](const PlayingEffect& playing) { return playing.effect.Get() == &effect; });
    if (!isWatched)
        _playingEffects.Add({kind, effect});
    // The entry above is added first because the routine ends as soon as it finds the list empty.
    if (!IsRoutineRunning(kReturnPlayedEffects))
        StartRoutine(kReturnPlayedEffects, ReturnPlayedEffects());
    return effect;
}

Engine::Object& ObjectPoolManager::PopFromPool(UIEffectType kind, Engine::Vec3 position)
{
    return PoolOf(_uiEffects, kind).Pop(_uiEffects.parent, position);
}

Engine::Object& ObjectPoolManager::PopFromPool(CarType kind, Engine::Vec3 position)
{
    return PoolOf(_cars, kind).Pop(_cars.parent, position);
}

Engine::Object& ObjectPoolManager::PopFromPool(CarVIPType kind, Engine::Vec3 position)
{
    return PoolOf(_carVIPs, kind).Pop(_carVIPs.parent, position);
}

Engine::Object& ObjectPoolManager::PopFromPool(CustomerType kind, Engine::Vec3 position)
{
    return PoolOf(_customers, kind).Pop(_customers.parent, position);
}

Engine::Object& ObjectPoolManager::PopFromPool(CustomerVIPType kind, Engine::Vec3 position)
{
    return PoolOf(_customerVIPs, kind).Pop(_customerVIPs.parent, position);
}

Engine::Object& ObjectPoolManager::PopFromPool(GarbageType kind, Engine::Vec3 position)
{
    return PoolOf(_garbage, kind).Pop(_garbage.parent, position);
}

void ObjectPoolManager::PushToPool(ItemType kind, Engine::Object& object)
{
    PoolOf(_items, kind).Push(_items.parent, object);
}

void ObjectPoolManager::PushToPool(ParticleType kind, Engine::Object& object)
{
    PoolOf(_particles, kind).Push(_particles.parent, object);
}

void ObjectPoolManager::PushToPool(UIEffectType kind, Engine::Object& object)
{
    PoolOf(_uiEffects, kind).Push(_uiEffects.parent, object);
}

void ObjectPoolManager::PushToPool(CarType kind, Engine::Object& object)
{
    PoolOf(_cars, kind).Push(_cars.parent, object);
}

void ObjectPoolManager::PushToPool(CarVIPType kind, Engine::Object& object)
{
    PoolOf(_carVIPs, kind).Push(_carVIPs.parent, object);
}

void ObjectPoolManager::PushToPool(CustomerType kind, Engine::Object& object)
{
    PoolOf(_customers, kind).Push(_customers.parent, object);
}

void ObjectPoolManager::PushToPool(CustomerVIPType kind, Engine::Object& object)
{
    PoolOf(_customerVIPs, kind).Push(_customerVIPs.parent, object);
}

void ObjectPoolManager::PushToPool(GarbageType kind, Engine::Object& object)
{
    PoolOf(_garbage, kind).Push(_garbage.parent, object);
}

// Entries in `_playingEffects` are left alone here; the routine drops them on its next pass, when
// their pools no longer count them as handed out.
void ObjectPoolManager::PushAll()
{
    // Not the interface's effects: a star still flying to the progress bar gives itself back when it lands.
    for (Group* group : {&_items, &_particles, &_cars, &_carVIPs, &_customers, &_customerVIPs, &_garbage})
        for (ObjectPool& pool : group->pools)
            pool.PushAll(group->parent);
}

void ObjectPoolManager::DestoryPool(ItemType kind, Engine::Object& object)
{
    PoolOf(_items, kind).Forget(object);
}

// A forgotten effect is no longer counted as used, so the routine stops watching it without
// putting it back on the free list.
void ObjectPoolManager::DestoryPool(ParticleType kind, Engine::Object& object)
{
    PoolOf(_particles, kind).Forget(object);
}

void ObjectPoolManager::DestoryPool(UIEffectType kind, Engine::Object& object)
{
    PoolOf(_uiEffects, kind).Forget(object);
}

void ObjectPoolManager::Initialize()
{
    for (Group* group : {&_items, &_particles, &_uiEffects, &_cars, &_carVIPs, &_customers, &_customerVIPs, &_garbage})
        for (ObjectPool& pool : group->pools)
            pool.Initialize(group->parent);
}

void ObjectPoolManager::Awake()
{
    // Entered before the pools are filled, so whatever reads the entry while the first objects are
    // made finds it set.
    Singletons::objectPoolManager = Instance();
    Initialize();
    _playingEffects.Reserve(kPlayingRoom);
}

Engine::Routine ObjectPoolManager::ReturnPlayedEffects()
{
    while (!_playingEffects.IsEmpty())
    {
        // Waiting comes before looking, so an effect is first tested in a later frame than the one
        // in which the routine began.
        co_await Engine::NextFrame();
        // Backwards, because removing entry `i` then moves only entries that were already looked
        // at. Going forwards, the entry that slid into the gap would be skipped for a frame.
        for (int i = _playingEffects.Count() - 1; i >= 0; --i)
        {
            // This refers into the list itself, so what is needed from it is read before
            // `RemoveAt` below.
            const PlayingEffect& playing = _playingEffects[i];
            Engine::Object* effect = playing.effect.Get();
            ObjectPool& pool = PoolOf(_particles, playing.kind);
            // One given back already, as a stage change gives everything back, is no longer watched.
            if (effect && pool.IsUsed(*effect))
            {
                // Still playing: the entry stays for the next frame.
                if (effect->IsActive())
                    continue;
                pool.Push(_particles.parent, *effect);
            }
            // Reached by an effect just given back, by one its pool no longer counts as used, and
            // by an entry whose object is gone.
            _playingEffects.RemoveAt(i);
        }
    }
}

// Ties each group's holder and pools to their names in the scene data, so a name changed here must
// change there too. `_playingEffects` is left out, being state of the running game.
void ObjectPoolManager::Fields(Engine::FieldList& fields)
{
    fields("_itemObjectParent", _items.parent);
    fields("_itemObjectPool", _items.pools);
    fields("_particleObjectParent", _particles.parent);
    fields("_particleObjectPool", _particles.pools);
    fields("_uiEffectObjectParent", _uiEffects.parent);
    fields("_uiEffectObjectPool", _uiEffects.pools);
    fields("_carObjectParent", _cars.parent);
    fields("_carObjectPool", _cars.pools);
    fields("_carVIPObjectParent", _carVIPs.parent);
    fields("_carVIPObjectPool", _carVIPs.pools);
    fields("_customerObjectParent", _customers.parent);
    fields("_customerObjectPool", _customers.pools);
    fields("_customerVIPObjectParent", _customerVIPs.parent);
    fields("_customerVIPObjectPool", _customerVIPs.pools);
    fields("_garbageObjectParent", _garbage.parent);
    fields("_garbageObjectPool", _garbage.pools);
}
