#pragma once

#include "engine/core/type_name.h"
#include "engine/scene/component.h"

#include <map>
#include <string>
#include <type_traits>

namespace Engine
{

struct ComponentType
{
    const std::type_info* id = nullptr;
    /// Null for a base class that cannot stand alone.
    ComponentFactory create = nullptr;
    /// Whether a component is of this class or one derived from it.
    bool (*includes)(const Component*) = nullptr;
};

/// The component classes that data may name. Each layer adds its own before the first scene is read.
class ComponentTypes
{
public:
    /// Each is known by its class name, without namespaces.
    template <class... Types>
    void Add()
    {
        (Add(TypeName(typeid(Types)), TypeOf<Types>()), ...);
    }

    const ComponentType* Find(std::string_view name) const;

private:
    template <class T>
    static ComponentType TypeOf()
    {
        ComponentType type{.id = &typeid(T)};
        type.includes = [](const Component* component) { return dynamic_cast<const T*>(component) != nullptr; };
        if constexpr (std::is_default_constructible_v<T>)
            type.create = &MakeComponent<T>;
        return type;
    }

    void Add(const std::string& name, ComponentType type);

    std::map<std::string, ComponentType, std::less<>> _types;
};

} // namespace Engine
