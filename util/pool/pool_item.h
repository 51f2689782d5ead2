#pragma once

#include "engine/core/ref.h"

#include <cstdint>
#include <memory>

namespace Quillet::Util
{

/// How a pool holds its items. An item is a handle that may be null: a shared pointer for plain objects, a `Ref` for
/// the components of the scene. The key tells one item from another for as long as the pool holds it, also after a
/// scene object behind a `Ref` has been destroyed.
template <class Item>
struct PoolItem;

template <class T>
struct PoolItem<std::shared_ptr<T>>
{
    using Element = T;

    static bool IsNull(const std::shared_ptr<T>& item) { return item == nullptr; }
    static T* Raw(const std::shared_ptr<T>& item) { return item.get(); }
    static uintptr_t Key(const std::shared_ptr<T>& item) { return KeyOf(item.get()); }
    static uintptr_t KeyOf(const T* element) { return reinterpret_cast<uintptr_t>(element); }
};

template <class T>
struct PoolItem<Engine::Ref<T>>
{
    using Element = T;

    /// A `Ref` whose object has been destroyed is still an item; only one that never pointed anywhere is null.
    static bool IsNull(const Engine::Ref<T>& item) { return item.Id().index == 0 && item.Id().generation == 0; }
    static T* Raw(const Engine::Ref<T>& item) { return item.Get(); }
    static uintptr_t Key(const Engine::Ref<T>& item) { return KeyOf(item.Id()); }
    static uintptr_t KeyOf(const T* element) { return KeyOf(element->Id()); }

private:
    static uintptr_t KeyOf(Engine::RefId id)
    {
        return (static_cast<uint64_t>(id.generation) << 32U) | static_cast<uint64_t>(id.index);
    }
};

} // namespace Quillet::Util
