/*
 * Handles an object's place in the tree, its components and its activity flag. Changes that can
 * affect activity go through the scene, which updates the flags below the object and runs the
 * callbacks.
 */
#include "engine/scene/object.h"

#include "engine/scene/component.h"
#include "engine/scene/scene.h"

#include <algorithm>

namespace Engine
{

Object::Object(std::string name) : _name(std::move(name)) {}

Object::~Object() = default;

std::string Object::Path() const
{
    return IsTopLevel() ? _name : ParentOrRoot()->Path() + "/" + _name;
}

void Object::SetActive(bool active)
{
    if (std::exchange(_isActive, active) != active)
        Scene::Instance().RefreshActivity(*this);
}

void Object::SetLayer(int layer)
{
    _layer = static_cast<uint8_t>(std::clamp(layer, 0, 31));
}

void Object::SetParent(Ref<Object> parent, Keep keep)
{
    Scene& scene = Scene::Instance();
    Object& next = parent ? *parent : scene.Root();
    if (&next == _parent)
        return;
    // `IsInside` counts the object itself, so this refuses both the object and its descendants as
    // parent.
    if (next.IsInside(*this))
        throw Error(Path() + " cannot become a child of itself");

    // Done while the old parent is still linked, as the world pose depends on it.
    if (keep == Keep::WorldPose)
        KeepWorldPoseUnder(next);
    Unlink();
    Link(next, nullptr);
    scene.RefreshActivity(*this);
    SendParentChanged(keep);
}

void Object::SendParentChanged(Keep kept)
{
    for (size_t i = 0, count = _components.size(); i < count; ++i) // NOLINT(modernize-loop-convert): it may grow
        _components[i]->Call(&Component::OnParentChanged, kept);
}

void Object::SetSiblingIndex(int index)
{
    Transform& parent = *_parent;
    // Unlinked first, so the index counts only the other siblings: moving A of A, B, C to index 1
    // finds C as `next` and gives B, A, C.
    Unlink();
    Transform* next = parent._firstChild;
    for (; next && index > 0; --index)
        next = next->_nextSibling;
    Link(parent, next);
    SendParentChanged(Keep::LocalPose);
}

bool Object::IsInside(const Object& ancestor) const
{
    for (const Transform* above = this; above; above = above->_parent)
        if (above == &ancestor)
            return true;
    return false;
}

Ref<Object> Object::Find(std::string_view path)
{
    const size_t slash = path.find('/');
    // Only the first child of a matching name is searched: with two children named "Pad",
    // "Pad/Price" never looks into the second.
    for (Object& child : Children())
        if (child._name == path.substr(0, slash))
            return slash == std::string_view::npos ? Ref(child) : child.Find(path.substr(slash + 1));
    return nullptr;
}

Component& Object::Add(ComponentFactory factory)
{
    Component& component = *_components.emplace_back(factory());
    component._owner = this;
    component._factory = factory;
    component.FollowOwner();
    return component;
}

void Object::MakePersistent()
{
    // `ReplaceWith` checks the persistent flag only on top-level objects, so this has to become
    // one.
    SetParent(nullptr);
    _isPersistent = true;
}

void Object::Destroy()
{
    Scene::Instance().DestroyLater(*this);
}

} // namespace Engine
