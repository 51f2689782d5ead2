/*
 * Owns the objects and carries changes through their tree. A change of activity first sets the
 * flags from parent to child, collecting the components concerned, and then calls them.
 * Destruction is put off: doomed objects wait in a list until `DestroyDoomed` takes them down. New
 * scene data is built under a separate off-stage root and moved over in one go.
 */
#include "engine/scene/scene.h"

namespace Engine
{

Scene::Scene()
{
    // Activity is inherited from the parent, so it has to begin at the root. The off-stage root
    // gets no such flag, which keeps what is built there asleep.
    _root._isActiveInScene = true;
}

Scene::~Scene()
{
    // A component may make objects as it goes down.
    while (!_objects.empty())
    {
        for (Object* root : {&_root, &_offstage})
            for (Object& object : root->Children())
                object.Destroy();
        DestroyDoomed();
    }
}

Object& Scene::Create(std::string name, Ref<Object> parent)
{
    Scene& scene = Instance();
    Object& object = scene.Adopt(std::move(name), parent ? *parent : scene._root);
    scene.RefreshActivity(object);
    return object;
}

Object& Scene::CreateOffstage(std::string name)
{
    return Adopt(std::move(name), _offstage);
}

Object& Scene::Adopt(std::string name, Object& parent)
{
    Object& object = *_objects.emplace_back(std::make_unique<Object>(std::move(name)));
    object._indexInScene = static_cast<uint32_t>(_objects.size() - 1);
    object.Link(parent, nullptr);
    return object;
}

void Scene::ReplaceWith(Object& offstage)
{
    for (Object& object : _root.Children())
        if (!object._isPersistent)
            object.Destroy();
    DestroyDoomed();

    // Callbacks wait until the last object has moved and the empty holder is freed, so the first
    // to wake finds the new scene complete.
    const size_t first = _affected.size();
    while (Object* object = offstage.Children().child)
    {
        object->Unlink();
        object->Link(_root, nullptr);
        SpreadActivity(*object);
    }
    Free(offstage);
    CallAffected(first);
}

// All flags are set before any callback runs, so a callback sees the whole change, and may make another.
void Scene::RefreshActivity(Object& object)
{
    // `_affected` works as a stack. If this call holds entries 0 to 2 and a callback causes
    // another refresh, that one starts at 3, handles its own entries and cuts the list back to 3.
    const size_t first = _affected.size();
    SpreadActivity(object);
    CallAffected(first);
}

void Scene::SpreadActivity(Object& object)
{
    const bool isActive = object._isActive && !object._isDying && object.ParentOrRoot()->_isActiveInScene;
    if (std::exchange(object._isActiveInScene, isActive) == isActive)
        return;
    for (const auto& component : object._components)
        _affected.push_back(component.get());
    for (Object& child : object.Children())
        SpreadActivity(child);
}

void Scene::CallAffected(size_t first)
{
    for (size_t i = first; i < _affected.size(); ++i)
        _affected[i]->FollowOwner();
    _affected.resize(first);
}

void Scene::RunStarts()
{
    // What a `Start` activates starts in this frame too.
    while (_starting.Count() > 0)
        _starting.ForEach([](Component& component) {
            // Set before the callback, so that the refresh takes the component off `_starting`;
            // otherwise the loop above would not end.
            component._hasStarted = true;
            component.RefreshSeats();
            component.Call(&Component::Start);
        });
}

void Scene::RunUpdates()
{
    _updating.ForEach([](Component& component) { Guarded(component, [&] { component.Update(); }); });
}

void Scene::RunLateUpdates()
{
    _lateUpdating.ForEach([](Component& component) { Guarded(component, [&] { component.LateUpdate(); }); });
}

// Everything that goes in one frame is disabled, then told, then freed, so that each callback still finds the others.
void Scene::DestroyDoomed()
{
    while (!_doomed.empty())
    {
        // Taking the list away lets callbacks doom further objects, which the next round handles.
        std::vector<Ref<Object>> doomed = std::exchange(_doomed, {});
        std::erase(doomed, nullptr);
        for (const Ref<Object> object : doomed)
        {
            object->_isDying = true;
            RefreshActivity(*object);
        }
        for (const Ref<Object> object : doomed)
            for (Component* component : ComponentsBelow(*object, Include::Inactive))
                if (!component->Owner().IsActiveInScene() && std::exchange(component->_isAwake, false))
                    component->Call(&Component::OnDestroy);
        for (const Ref<Object> object : doomed)
            if (object)
                Free(*object);
    }
}

void Scene::Free(Object& object)
{
    while (Object* child = object.Children().child)
        Free(*child);
    for (const auto& component : object._components)
        Freeing.Raise(*component);
    Freeing.Raise(object);

    object.Unlink();
    const uint32_t index = object._indexInScene;
    // The last object fills the gap, so removal needs no search: freeing index 2 of 5 gives object
    // 4 the index 2. `pop_back` then destroys `object`.
    _objects.back()->_indexInScene = index;
    std::swap(_objects[index], _objects.back());
    _objects.pop_back();
}

std::vector<Component*> Scene::ComponentsBelow(Object& top, Include include)
{
    std::vector<Component*> components;
    Visit(top, include, [&](const Object& object) {
        for (const auto& component : object._components)
            components.push_back(component.get());
    });
    return components;
}

} // namespace Engine
