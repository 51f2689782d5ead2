#pragma once

#include "engine/scene/scene.h"
#include "util/pool/pool_base.h"

#include <concepts>

namespace Quillet::Util
{

/// A pool of copies of one scene object, found through one of its components. Copies are made under a parent and
/// switched off when they come back; whoever gets one switches it on.
template <class T>
requires std::derived_from<T, Engine::Component> && std::derived_from<T, IPoolObject>
class ObjectPool : public PoolBase<Engine::Ref<T>>
{
    using Base = PoolBase<Engine::Ref<T>>;

public:
    using Initializer = std::function<void(T& copy)>;

    ObjectPool(Engine::Ref<T> origin, typename Base::Generator generator, int capacity)
        : Base(origin, std::move(generator), &Terminator, typename Base::Unprepared{})
    {
        Base::Fill(capacity);
    }

    ObjectPool(Engine::Ref<T> origin, Engine::Ref<Engine::Object> initParent, int capacity)
        : ObjectPool(origin, initParent, nullptr, capacity)
    {
    }

    ObjectPool(Engine::Ref<T> origin, Engine::Ref<Engine::Object> initParent, Initializer initializer, int capacity)
        : Base(origin, CopyUnder(initParent, std::move(initializer)), &Terminator, typename Base::Unprepared{})
    {
        Base::Fill(capacity);
    }

    /// While set, objects that come back are switched off.
    bool InactiveObject = true;

    /// Destroys the object of a component that still exists.
    static void Terminator(const Engine::Ref<T>& item)
    {
        if (T* component = item.Get())
            component->Owner().Destroy();
    }

protected:
    void OnReturn(const Engine::Ref<T>& item) override
    {
        Base::OnReturn(item);
        if (T* component = item.Get(); component && InactiveObject)
            component->Owner().SetActive(false);
    }

private:
    static typename Base::Generator CopyUnder(Engine::Ref<Engine::Object> parent, Initializer initializer)
    {
        return [parent, initializer = std::move(initializer)](const Engine::Ref<T>& origin) -> Engine::Ref<T> {
            const T* original = origin.Get();
            if (!original)
                return nullptr;
            Engine::Object& copy = Engine::Scene::Instantiate(original->Owner(), parent);
            copy.SetName(original->Owner().Name());
            const Engine::Ref<T> component = copy.Get<T>();
            if (initializer && component)
                initializer(*component);
            return component;
        };
    }
};

} // namespace Quillet::Util
