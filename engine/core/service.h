#pragma once

#include "engine/core/error.h"
#include "engine/core/type_name.h"

namespace Engine
{

/// The base of the systems that a `World` owns, through which components find them. One world exists at a time.
template <class T>
class Service
{
public:
    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

    static T& Instance()
    {
        if (!_instance)
            ThrowMissing();
        return static_cast<T&>(*_instance);
    }

protected:
    Service()
    {
        if (_instance)
            throw Error("there is already a " + TypeName(typeid(T)));
        _instance = this;
    }

    ~Service() { _instance = nullptr; }

private:
    [[noreturn]] static void ThrowMissing() { throw Error(TypeName(typeid(T)) + " needs a world"); }

    static inline Service* _instance = nullptr;
};

} // namespace Engine
