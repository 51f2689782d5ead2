#pragma once

#include "engine/core/referent.h"

#include <cstddef>
#include <type_traits>
#include <typeinfo>

namespace Engine
{

[[noreturn]] void ThrowEmptyRef(const std::type_info& type);

/// A pointer that owns nothing and turns empty when its target is destroyed. Following an empty one throws.
template <class T>
class Ref
{
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : _id(target.Id()) {}
    Ref(T* target) : _id(target ? target->Id() : RefId{}) {}

    template <class Derived, class = std::enable_if_t<std::is_convertible_v<Derived*, T*>>>
    Ref(const Ref<Derived>& other) : _id(other.Id())
    {
    }

    RefId Id() const { return _id; }

    /// Null when empty. Keep the result for one step at most.
    T* Get() const { return static_cast<T*>(Referent::Resolve(_id)); }

    T& operator*() const
    {
        T* target = Get();
        if (!target)
            ThrowEmptyRef(typeid(T));
        return *target;
    }

    T* operator->() const { return &**this; }
    explicit operator bool() const { return Referent::Resolve(_id) != nullptr; }

    /// The same target as a derived class; empty when it is none.
    template <class Derived>
    Ref<Derived> As() const
    {
        return dynamic_cast<Derived*>(Get());
    }

    /// All empty refs are equal, whatever they once pointed at.
    friend bool operator==(const Ref& a, const Ref& b) { return Referent::Resolve(a._id) == Referent::Resolve(b._id); }

private:
    RefId _id;
};

} // namespace Engine
