#pragma once

#include "engine/core/pooled.h"
#include "engine/core/ref.h"
#include "engine/scene/transform.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine
{

class Component;

using ComponentFactory = std::unique_ptr<Component> (*)();

template <class T>
std::unique_ptr<Component> MakeComponent()
{
    return std::make_unique<T>();
}

/// What stays the same when an object gets another parent.
enum class Keep
{
    WorldPose,
    LocalPose,
};

/// A thing in the scene: a transform with a name, an active flag and components. Only the scene owns one.
class Object final : public Transform, public Pooled
{
public:
    /// Walks the children in order. Do not re-parent the one at hand; collect `Ref`s first for that.
    struct ChildRange
    {
        Object* child;

        ChildRange begin() const { return *this; }
        ChildRange end() const { return {nullptr}; }
        Object& operator*() const { return *child; }
        void operator++() { child = static_cast<Object*>(child->_nextSibling); }
        bool operator==(const ChildRange&) const = default;
    };

    explicit Object(std::string name);
    ~Object() override;

    const std::string& Name() const { return _name; }
    void SetName(std::string name) { _name = std::move(name); }
    /// The names from the top of the scene down, joined by "/".
    std::string Path() const;
    std::string Describe() const override { return Path(); }

    /// The object's own flag.
    bool IsActive() const { return _isActive; }
    /// The own flag and those of all parents.
    bool IsActiveInScene() const { return _isActiveInScene; }
    /// `Awake`, `OnEnable` and `OnDisable` run inside this call, parents first.
    void SetActive(bool active);

    /// Cameras can be told to draw only some layers. From 0 to 31.
    int Layer() const { return _layer; }
    void SetLayer(int layer);

    /// Empty for an object at the top of the scene.
    Ref<Object> Parent() const { return IsTopLevel() ? nullptr : ParentOrRoot(); }
    /// Makes this the last child of `parent`, or a top-level object. Nothing happens if it has that parent already.
    void SetParent(Ref<Object> parent, Keep keep = Keep::WorldPose);
    /// Moves this among its siblings; an index past the end makes it the last.
    void SetSiblingIndex(int index);
    ChildRange Children() const { return {static_cast<Object*>(_firstChild)}; }
    bool IsInside(const Object& ancestor) const;
    /// The first descendant along a path of names such as "Pad/Price"; empty when there is none.
    Ref<Object> Find(std::string_view path);

    /// On an object that is active in the scene, the component wakes inside this call.
    template <class T>
    T& Add()
    {
        return static_cast<T&>(Add(&MakeComponent<T>));
    }

    Component& Add(ComponentFactory factory);
    std::span<const std::unique_ptr<Component>> Components() const { return _components; }

    /// The first component of that class or one derived from it; empty when there is none.
    template <class T>
    Ref<T> Get() const
    {
        for (const auto& component : _components)
            if (T* match = dynamic_cast<T*>(component.get()))
                return match;
        return nullptr;
    }

    /// Looks at this object, then at its descendants depth first, active or not.
    template <class T>
    Ref<T> GetInChildren() const
    {
        Ref<T> found = Get<T>();
        for (auto child = Children(); !found && child != child.end(); ++child)
            found = (*child).template GetInChildren<T>();
        return found;
    }

    /// Looks at this object, then at its parents.
    template <class T>
    Ref<T> GetInParents() const
    {
        const Ref<T> found = Get<T>();
        return found || IsTopLevel() ? found : ParentOrRoot()->GetInParents<T>();
    }

    /// Moves this to the top of the scene and lets it survive scene loads.
    void MakePersistent();
    /// Lets it go with the next scene load again, as it would without `MakePersistent`.
    void MakeTransient() { _isPersistent = false; }
    bool IsPersistent() const { return _isPersistent; }
    /// Destroys this and its descendants at the end of the frame.
    void Destroy();

private:
    friend class Scene;

    using Transform::KeepWorldPoseUnder;
    using Transform::Link;
    using Transform::Unlink;

    Object* ParentOrRoot() const { return static_cast<Object*>(_parent); }
    void SendParentChanged(Keep kept);

    std::string _name;
    std::vector<std::unique_ptr<Component>> _components;
    uint32_t _indexInScene = 0;
    uint8_t _layer = 0;
    bool _isActive = true;
    bool _isActiveInScene = false;
    bool _isPersistent = false;
    bool _isDying = false;
};

} // namespace Engine
