#pragma once

#include "engine/core/list.h"
#include "engine/core/ref.h"
#include "engine/math/vector.h"
#include "game/core/item_type.h"
#include "game/core/object_pool.h"
#include "game/core/pool_kinds.h"
#include "game/core/singleton.h"

/// Hands out and takes back every short-lived object of the game (goods, bills, effects, visitors, garbage), made
/// from templates when the scene starts and reused instead of destroyed.
class ObjectPoolManager : public Singleton<ObjectPoolManager>
{
public:
    /// A free item of the kind, made when none is free; its position is left as it was.
    Engine::Object& PopFromPool(ItemType kind);
    /// A free object of the kind, placed at `position` before it is shown.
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

    /// Gives back everything still handed out, but the interface's effects.
    void PushAll();

    void Fields(Engine::FieldList& fields) override;

protected:
    void Awake() override;
};
