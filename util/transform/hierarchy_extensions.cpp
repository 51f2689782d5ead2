/*
 * Searches the objects below a parent by name or path and sets layers over a whole subtree.
 * `Search` and `SetLayerBelow` do the recursive work, and the public functions wrap what is found
 * as an object or a transform. A single lookup without a match gives a null `Ref`, a listing gives
 * an empty vector. Name searches start at the children, so the given object itself is no match.
 */
#include "util/transform/hierarchy_extensions.h"

#include "engine/core/log.h"

namespace Quillet::Util
{
namespace
{

void SetLayerBelow(Engine::Object& object, int layer)
{
    object.SetLayer(layer);
    for (Engine::Object& child : object.Children())
        SetLayerBelow(child, layer);
}

// Depth first: if the first child A holds an X and the second child is itself named X, the X
// inside A is returned.
Engine::Object* Search(const Engine::Object& parent, std::string_view name)
{
    for (Engine::Object& child : parent.Children())
    {
        if (child.Name() == name)
            return &child;
        if (Engine::Object* found = Search(child, name))
            return found;
    }
    return nullptr;
}

} // namespace

void HierarchyExtensions::SetLayerWithChildren(Engine::Object& object, int layer)
{
    // Layers run from 0 to 31. Checking before the walk leaves the whole subtree unchanged on a
    // bad value.
    if (layer < 0 || layer >= 32)
        return Engine::Log::Error("[HierarchyExtensions.SetLayerWithChildren] 레이어가 범위를 벗어났습니다. layer: {}",
                                  layer);
    SetLayerBelow(object, layer);
}

Engine::Ref<Engine::Object> HierarchyExtensions::GetChildWith(const Engine::Object& parent, std::string_view name)
{
    // Looks at direct children only; the first of several with the same name wins.
    for (Engine::Object& child : parent.Children())
        if (child.Name() == name)
            return child;
    return nullptr;
}

Engine::Ref<Engine::Object> HierarchyExtensions::ShearchChildWith(const Engine::Object& parent, std::string_view name)
{
    return Search(parent, name);
}

std::vector<std::string> HierarchyExtensions::GetChildNames(const Engine::Object& parent, std::string_view part,
                                                            bool activeOnly)
{
    std::vector<std::string> names;
    // Matches any part of the name, with case: "Slot" finds "Slot1" and "BigSlot". An empty `part`
    // matches every name.
    for (const Engine::Object& child : parent.Children())
        if ((!activeOnly || child.IsActive()) && child.Name().find(part) != std::string::npos)
            names.push_back(child.Name());
    return names;
}

std::vector<Engine::Ref<Engine::Transform>> HierarchyExtensions::GetChildsWithName(const Engine::Object& parent,
                                                                                   std::string_view name,
                                                                                   bool activeOnly)
{
    std::vector<Engine::Ref<Engine::Transform>> found;
    for (Engine::Object& child : parent.Children())
        if ((!activeOnly || child.IsActive()) && child.Name() == name)
            found.emplace_back(child);
    return found;
}

Engine::Ref<Engine::Transform> HierarchyExtensions::FindTransform(Engine::Object& root, std::string_view path)
{
    const Engine::Ref<Engine::Object> found = FindObject(root, path);
    // Tested before it is dereferenced, since the path may lead nowhere.
    return found ? Engine::Ref<Engine::Transform>(*found) : nullptr;
}

Engine::Ref<Engine::Object> HierarchyExtensions::FindObject(Engine::Object& root, std::string_view path)
{
    // An empty path counts as not found and never reaches `Find`.
    return path.empty() ? nullptr : root.Find(path);
}

Engine::Ref<Engine::Transform> HierarchyExtensions::FindRecursive(const Engine::Object& root, std::string_view name)
{
    // The same search as `FindObjectRecursive`, inactive objects included, but handed out as a
    // transform.
    Engine::Object* found = Search(root, name);
    return found ? Engine::Ref<Engine::Transform>(*found) : nullptr;
}

Engine::Ref<Engine::Object> HierarchyExtensions::FindObjectRecursive(const Engine::Object& root, std::string_view name)
{
    return Search(root, name);
}

} // namespace Quillet::Util
