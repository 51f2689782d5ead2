#pragma once

#include "engine/scene/object.h"
#include "engine/scene/transform.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Quillet::Util
{

/// Layers and look-ups in a hierarchy of objects. Paths are names joined by "/", from below the object that is
/// searched; a search by name goes through all below it, depth first, and gives the first match.
class HierarchyExtensions
{
public:
    /// False for a layer outside 0 to 31.
    static bool HasLayer(uint32_t layerMask, int layer)
    {
        return layer >= 0 && layer < 32 && (layerMask & (1U << static_cast<uint32_t>(layer))) != 0;
    }
    /// The object and everything below it. A layer outside 0 to 31 is refused with an error.
    static void SetLayerWithChildren(Engine::Object& object, int layer);

    /// A direct child of that name, or empty.
    static Engine::Ref<Engine::Object> GetChildWith(const Engine::Object& parent, std::string_view name);
    /// Anything below of that name, or empty.
    static Engine::Ref<Engine::Object> ShearchChildWith(const Engine::Object& parent, std::string_view name);
    /// The names of the direct children whose name holds `part` (all of them for an empty one).
    static std::vector<std::string> GetChildNames(const Engine::Object& parent, std::string_view part = {},
                                                  bool activeOnly = false);
    /// The direct children of exactly that name, in order.
    static std::vector<Engine::Ref<Engine::Transform>> GetChildsWithName(const Engine::Object& parent,
                                                                         std::string_view name,
                                                                         bool activeOnly = false);

    static Engine::Ref<Engine::Transform> FindTransform(Engine::Object& root, std::string_view path);
    static Engine::Ref<Engine::Object> FindObject(Engine::Object& root, std::string_view path);
    static Engine::Ref<Engine::Transform> FindRecursive(const Engine::Object& root, std::string_view name);
    static Engine::Ref<Engine::Object> FindObjectRecursive(const Engine::Object& root, std::string_view name);

    template <class T>
    static Engine::Ref<T> FindComponent(Engine::Object& root, std::string_view path)
    {
        const Engine::Ref<Engine::Object> found = FindObject(root, path);
        return found ? found->Get<T>() : nullptr;
    }
    template <class T>
    static Engine::Ref<T> FindComponentRecursive(const Engine::Object& root, std::string_view name)
    {
        const Engine::Ref<Engine::Object> found = FindObjectRecursive(root, name);
        return found ? found->Get<T>() : nullptr;
    }
};

} // namespace Quillet::Util
