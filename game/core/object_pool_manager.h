#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "game/core/item_type.h"
#include "game/core/object_pool.h"
#include "game/core/pool_kinds.h"
#include "game/core/singleton.h"

/// Hands out and takes back every short-lived object of the game (goods, bills, effects, visitors, garbage), made
/// from templates when the scene starts and reused instead of destroyed. Each group holds its free objects under a
/// holder object and has one pool per kind, indexed by the kind's number.
class ObjectPoolManager : public Singleton<ObjectPoolManager>
{
public:
    /// The pools of one kind of enumeration, with the holder of their free objects.
    struct Group
    {
        Engine::Ref<Engine::Object> parent;
        Engine::List<ObjectPool> pools;
    };

    /// A free item of the kind, made when none is free; its position is left as it was.
    Engine::Object& PopFromPool(ItemType kind);
    /// A free object of the kind, placed at `position` before it is shown. An effect hides itself once it has
    /// played, and is then given back to its pool.
    Engine::Object& PopFromPool(ParticleType kind, Engine::Vec3 position);
    Engine::Object& PopFromPool(UIEffectType kind, Engine::Vec3 position);
    Engine::Object& PopFromPool(CarType kind, Engine::Vec3 position);
    Engine::Object& PopFromPool(CarVIPType kind, Engine::Vec3 position);
    Engine::Object& PopFromPool(CustomerType kind, Engine::Vec3 position);
    Engine::Object& PopFromPool(CustomerVIPType kind, Engine::Vec3 position);
    Engine::Object& PopFromPool(GarbageType kind, Engine::Vec3 position);

    /// Gives an object back: under the group's holder, hidden and free.
    void PushToPool(ItemType kind, Engine::Object& object);
    void PushToPool(ParticleType kind, Engine::Object& object);
    void PushToPool(UIEffectType kind, Engine::Object& object);
    void PushToPool(CarType kind, Engine::Object& object);
    void PushToPool(CarVIPType kind, Engine::Object& object);
    void PushToPool(CustomerType kind, Engine::Object& object);
    void PushToPool(CustomerVIPType kind, Engine::Object& object);
    void PushToPool(GarbageType kind, Engine::Object& object);

    /// Gives back everything still handed out, but the interface's effects, which finish their own flight.
    void PushAll();

    /// Forgets that the object was handed out, leaving it where it is; nothing in the game needs this.
    void DestoryPool(ItemType kind, Engine::Object& object);
    void DestoryPool(ParticleType kind, Engine::Object& object);
    void DestoryPool(UIEffectType kind, Engine::Object& object);

    /// Makes the first objects of every pool; runs when the manager wakes.
    void Initialize();
    void Init() { Initialize(); }
    void UnInit() {}

    const Engine::List<ObjectPool>& ItemObjectPool() const { return _items.pools; }
    const Engine::List<ObjectPool>& ParticleObjectPool() const { return _particles.pools; }
    const Engine::List<ObjectPool>& UiEffectObjectPool() const { return _uiEffects.pools; }
    const Engine::List<ObjectPool>& CarObjectPool() const { return _cars.pools; }
    const Engine::List<ObjectPool>& CarVIPObjectPool() const { return _carVIPs.pools; }
    const Engine::List<ObjectPool>& CustomerObjectPool() const { return _customers.pools; }
    const Engine::List<ObjectPool>& CustomerVIPObjectPool() const { return _customerVIPs.pools; }
    const Engine::List<ObjectPool>& GarbageObjectPool() const { return _garbage.pools; }

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;

private:
    struct PlayingEffect
    {
        ParticleType kind = ParticleType::BuildEffect;
        Engine::Ref<Engine::Object> effect;
    };

    /// Gives back each effect that has hidden itself, frame by frame, for as long as any plays.
    Engine::Routine ReturnPlayedEffects();

    Group _items;
    Group _particles;
    Group _uiEffects;
    Group _cars;
    Group _carVIPs;
    Group _customers;
    Group _customerVIPs;
    Group _garbage;
    /// The effects handed out that have not hidden themselves yet.
    Engine::List<PlayingEffect> _playingEffects;
};
