#include "engine/assets/fields.h"
#include "engine/scene/scene.h"

namespace Engine
{
namespace
{

/// Calls `visit` for each object of `original` with the one at the same place in `copy`.
template <class Visitor>
void VisitPairs(const Object& original, Object& copy, Visitor&& visit)
{
    visit(original, copy);
    Object::ChildRange copied = copy.Children();
    for (const Object& child : original.Children())
    {
        VisitPairs(child, *copied, visit);
        ++copied;
    }
}

} // namespace

Object& Scene::Instantiate(const Object& original, Ref<Object> parent)
{
    Scene& scene = Instance();
    Object& copy = scene.CopyHierarchy(original, scene._offstage);

    // Pools make copies in play: these keep their room from one copy to the next. Nothing below wakes an object, so
    // no other copy starts before this one is done with them.
    static CopyMap copies;
    static FieldList fromFields;
    static FieldList toFields;
    copies.Clear();
    VisitPairs(original, copy, [&](const Object& from, Object& to) {
        copies.Add(from, to);
        for (size_t i = 0; i < from._components.size(); ++i)
            copies.Add(*from._components[i], *to._components[i]);
    });
    copies.Seal();
    VisitPairs(original, copy, [&](const Object& from, Object& to) {
        for (size_t i = 0; i < from._components.size(); ++i)
        {
            fromFields.Gather(*from._components[i]);
            toFields.Gather(*to._components[i]);
            toFields.CopyFrom(fromFields, copies);
        }
    });

    copy.SetParent(parent, Keep::LocalPose);
    return copy;
}

Object& Scene::CopyHierarchy(const Object& original, Object& parent)
{
    Object& copy = Adopt(original._name, parent);
    copy.SetLocalPosition(original.LocalPosition());
    copy.SetLocalRotation(original.LocalRotation());
    copy.SetLocalScale(original.LocalScale());
    copy._layer = original._layer;
    copy._isActive = original._isActive;
    copy._components.reserve(original._components.size());
    for (const auto& component : original._components)
        copy.Add(component->_factory).SetEnabled(component->IsEnabled());
    for (const Object& child : original.Children())
        CopyHierarchy(child, copy);
    return copy;
}

} // namespace Engine
