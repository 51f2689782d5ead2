#pragma once

#include "engine/core/event.h"
#include "engine/core/service.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace Engine
{

enum class Include
{
    ActiveOnly,
    Inactive,
};

/// Owns every object, and calls the components through their life cycle.
class Scene : public Service<Scene>
{
public:
    /// A new, empty and active object.
    static Object& Create(std::string name, Ref<Object> parent = nullptr);

    /// Copies a template or any other object with its descendants, keeping its local pose. References inside the
    /// original lead to the same places inside the copy. An active copy wakes inside this call.
    static Object& Instantiate(const Object& original, Ref<Object> parent = nullptr);

    /// The first such component, in file order, of an object that is active in the scene, woken or not.
    template <class T>
    static Ref<T> Find()
    {
        Ref<T> found;
        Visit(Instance()._root, Include::ActiveOnly, [&](Object& object) { found = found ? found : object.Get<T>(); });
        return found;
    }

    /// The object at a path of names from the top of the scene.
    static Ref<Object> Find(std::string_view path) { return Instance()._root.Find(path); }

    /// Calls `visit` for every object in file order. It must not change the hierarchy.
    template <class Visitor>
    static void ForEachObject(Include include, Visitor&& visit)
    {
        for (Object& object : Instance()._root.Children())
            Visit(object, include, visit);
    }

    Scene();
    ~Scene();

    /// Objects alive, templates included.
    int ObjectCount() const { return static_cast<int>(_objects.size()); }

    /// An object outside the scene, under which nothing wakes: a template, or a scene while it is being read.
    Object& CreateOffstage(std::string name);
    /// Destroys all but the persistent objects, and wakes the children of `offstage` in their place.
    void ReplaceWith(Object& offstage);

    void RunStarts();
    void RunUpdates();
    void RunLateUpdates();
    void DestroyDoomed();

    void SendFocus(bool hasFocus) { Broadcast(&Component::OnFocus, hasFocus); }
    void SendPause(bool isPaused) { Broadcast(&Component::OnPause, isPaused); }
    void SendQuit() { Broadcast(&Component::OnQuit); }

    /// Raised for each object and each component just before it is freed.
    Event<const Referent&> Freeing;

private:
    friend class Component;
    friend class Object;

    template <class Visitor>
    static void Visit(Object& object, Include include, Visitor&& visit)
    {
        if (include == Include::ActiveOnly && !object.IsActiveInScene())
            return;
        visit(object);
        for (Object& child : object.Children())
            Visit(child, include, visit);
    }

    template <class... Args>
    void Broadcast(void (Component::*callback)(Args...), Args... args)
    {
        for (Component* component : ComponentsBelow(_root, Include::ActiveOnly))
            if (component->IsLive())
                component->Call(callback, args...);
    }

    static std::vector<Component*> ComponentsBelow(Object& top, Include include);

    Object& Root() { return _root; }
    Object& Adopt(std::string name, Object& parent);
    Object& CopyHierarchy(const Object& original, Object& parent);

    void RefreshActivity(Object& object);
    void SpreadActivity(Object& object);
    void CallAffected(size_t first);

    void DestroyLater(Object& object) { _doomed.emplace_back(object); }
    void Free(Object& object);

    Object _root{""};
    Object _offstage{""};
    std::vector<std::unique_ptr<Object>> _objects;
    std::vector<Ref<Object>> _doomed;

    /// The components whose objects were just switched. A switch made inside a callback stacks its own on top.
    std::vector<Component*> _affected;

    Roster<Component> _starting;
    Roster<Component> _updating;
    Roster<Component> _lateUpdating;
};

} // namespace Engine
