#pragma once

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/core/type_name.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"

#include <string_view>

namespace Quillet::UIv2
{

/// Finds the parts of a screen by their paths of names, such as "Panel/Close".
class UIComponentUtil
{
public:
    /// The descendant at `path`; empty when there is none. No parent is an error.
    static Engine::Ref<Engine::Object> FindChild(Engine::Ref<Engine::Transform> parent, std::string_view path);

    /// The `T` on the descendant at `path`. A missing object is an error; an object without a `T` is not.
    template <class T>
    static Engine::Ref<T> FindComponent(Engine::Ref<Engine::Transform> parent, std::string_view path)
    {
        const Engine::Ref<Engine::Object> found = FindChild(parent, path);
        if (!found)
        {
            NotFound(Engine::TypeName(typeid(T)), path);
            return nullptr;
        }
        return found->Get<T>();
    }

    template <class T>
    static Engine::Ref<T> FindComponent(Engine::Ref<Engine::Object> object, std::string_view path)
    {
        if (!object)
        {
            NotFound(Engine::TypeName(typeid(T)), path);
            return nullptr;
        }
        return FindComponent<T>(Engine::Ref<Engine::Transform>(object), path);
    }

    template <class T>
    static Engine::Ref<T> FindComponent(Engine::Ref<Engine::Component> component, std::string_view path)
    {
        if (!component)
        {
            NotFound(Engine::TypeName(typeid(T)), path);
            return nullptr;
        }
        return FindComponent<T>(Engine::Ref<Engine::Transform>(component->Transform()), path);
    }

private:
    static void NotFound(std::string_view typeName, std::string_view path);
};

} // namespace Quillet::UIv2
