#include "game/core/object_pool_manager.h"

#include "engine/assets/fields.h"

void ObjectPool::Fields(Engine::FieldList& fields)
{
    fields("prefab", prefab);
    fields("initCount", initCount);
}

Engine::Object& ObjectPoolManager::PopFromPool(ItemType /*kind*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(ParticleType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(UIEffectType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(CarType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(CarVIPType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(CustomerType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(CustomerVIPType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}
Engine::Object& ObjectPoolManager::PopFromPool(GarbageType /*kind*/, Engine::Vec3 /*position*/)
{
    return Owner();
}

void ObjectPoolManager::PushToPool(ItemType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(ParticleType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(UIEffectType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(CarType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(CarVIPType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(CustomerType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(CustomerVIPType /*kind*/, Engine::Object& /*object*/) {}
void ObjectPoolManager::PushToPool(GarbageType /*kind*/, Engine::Object& /*object*/) {}

void ObjectPoolManager::PushAll() {}

void ObjectPoolManager::Fields(Engine::FieldList& /*fields*/) {}

void ObjectPoolManager::Awake() {}
