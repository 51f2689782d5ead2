#pragma once

#include "engine/assets/scene_reader.h"
#include "engine/core/log.h"
#include "engine/core/type_name.h"
#include "engine/math/vector.h"
#include "engine/scene/component.h"
#include "framework/ui/prefab_loader.h"

#include <string_view>

namespace Quillet::Util
{

/// Makes objects from templates and puts them in place. Every failure is logged and gives an empty result.
class ObjectUtil
{
public:
    /// A copy of `original` under `parent`, with that local pose. Nothing for an empty template.
    static Engine::Ref<Engine::Object> Instantiate(const Engine::Object* original, Engine::Ref<Engine::Object> parent,
                                                   Engine::Vec3 position = Engine::Vec3(0),
                                                   Engine::Vec3 scale = Engine::Vec3(1),
                                                   Engine::Quat rotation = Engine::Quat(1, 0, 0, 0));

    /// The copy's component of type T.
    template <class T>
    static Engine::Ref<T> Instantiate(const Engine::Object* original, Engine::Ref<Engine::Object> parent,
                                      Engine::Vec3 position = Engine::Vec3(0), Engine::Vec3 scale = Engine::Vec3(1),
                                      Engine::Quat rotation = Engine::Quat(1, 0, 0, 0))
    {
        const Engine::Ref<Engine::Object> copy = Instantiate(original, parent, position, scale, rotation);
        if (!copy)
        {
            if (original != nullptr)
                Engine::Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다. type: {0}", TypeName<T>());
            return nullptr;
        }
        const Engine::Ref<T> component = copy->Get<T>();
        if (!component)
            Engine::Log::Error("[ObjectUtil.Instantiate] 해당 컴포넌트를 찾을 수 없습니다. type: {0}", TypeName<T>());
        return component;
    }

    /// From the object of a template component.
    template <class T, class Template>
    requires std::derived_from<Template, Engine::Component>
    static Engine::Ref<T> Instantiate(Engine::Ref<Template> original, Engine::Ref<Engine::Object> parent,
                                      Engine::Vec3 position = Engine::Vec3(0), Engine::Vec3 scale = Engine::Vec3(1),
                                      Engine::Quat rotation = Engine::Quat(1, 0, 0, 0))
    {
        return Instantiate<T>(original ? &original->Owner() : nullptr, parent, position, scale, rotation);
    }

    /// From the template that `PrefabLoader` finds for T under `key`.
    template <class T>
    static Engine::Ref<T> LoadAndInstantiate(int key, Engine::Ref<Engine::Object> parent,
                                             Engine::Vec3 position = Engine::Vec3(0),
                                             Engine::Vec3 scale = Engine::Vec3(1),
                                             Engine::Quat rotation = Engine::Quat(1, 0, 0, 0))
    {
        const Engine::Ref<T> original = PrefabLoader::Instance().GetPrefab<T>(key);
        if (!original)
            return nullptr;
        return Instantiate<T>(original, parent, position, scale, rotation);
    }

    /// From the template of that name; a missing one is logged as an empty template.
    template <class T>
    static Engine::Ref<T> LoadAndInstantiate(std::string_view path, Engine::Ref<Engine::Object> parent,
                                             Engine::Vec3 position = Engine::Vec3(0),
                                             Engine::Vec3 scale = Engine::Vec3(1),
                                             Engine::Quat rotation = Engine::Quat(1, 0, 0, 0))
    {
        return Instantiate<T>(FindTemplate(path).Get(), parent, position, scale, rotation);
    }

    /// Destroys the component's object, if there is one.
    template <class T>
    static void SafeDestroy(Engine::Ref<T> component)
    {
        if (component)
            component->Owner().Destroy();
    }

    /// The object and all below it; nothing for an empty one.
    static void ChangeLayerWithAllChilds(Engine::Ref<Engine::Object> object, int layer);

private:
    template <class T>
    static std::string TypeName()
    {
        return Engine::TypeName(typeid(T));
    }

    /// Empty, after logging, for a name that is no template or whose file is broken.
    static Engine::Ref<Engine::Object> FindTemplate(std::string_view name);
};

} // namespace Quillet::Util
