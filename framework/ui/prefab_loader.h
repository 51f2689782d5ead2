#pragma once

#include "engine/assets/scene_reader.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/scene/object.h"

#include <map>
#include <span>
#include <string>
#include <typeindex>

namespace Quillet::Util
{

/// Templates of component classes by an integer id, found through a path format per class (a composite format whose
/// "{0}" is the id) and kept once found.
class PrefabLoader
{
public:
    static PrefabLoader& Instance();

    /// Both lists must be of equal length and not empty; a class that already had a format gets the new one.
    void AddResourcePathes(std::span<const std::type_index> types, std::span<const std::string> pathFormats);

    /// The component of type T on the template for `id`; empty, after logging, when there is none.
    template <class T>
    Engine::Ref<T> GetPrefab(int id)
    {
        const Engine::Ref<Engine::Object> found =
            Find(typeid(T), Engine::TypeName(typeid(T)), id,
                 [](const Engine::Object& object) { return static_cast<bool>(object.Get<T>()); });
        return found ? found->Get<T>() : nullptr;
    }

    template <class T>
    void ClearAllPrefabs()
    {
        _resourceSetSet[typeid(T)].clear();
    }

private:
    using Holds = bool (*)(const Engine::Object& object);

    Engine::Ref<Engine::Object> Find(std::type_index type, const std::string& typeName, int id, Holds holds);

    /// A template that came from a world that has ended is empty, and is looked up again.
    std::map<std::type_index, std::map<int, Engine::Ref<Engine::Object>>> _resourceSetSet;
    std::map<std::type_index, std::string> _resourcePathSet;
};

} // namespace Quillet::Util
