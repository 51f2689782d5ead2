/*
 * Copies templates into the scene with a given pose, moves whole object trees to a layer, and
 * looks templates up by name. Exceptions are caught at the two points where a copy or a template
 * is made, so callers test the returned reference instead.
 */
#include "framework/ui/object_util.h"

#include "engine/assets/data_node.h"
#include "engine/scene/scene.h"

#include <exception>

namespace Quillet::Util
{

Engine::Ref<Engine::Object> ObjectUtil::Instantiate(const Engine::Object* original, Engine::Ref<Engine::Object> parent,
                                                    Engine::Vec3 position, Engine::Vec3 scale, Engine::Quat rotation)
{
    if (original == nullptr)
    {
        Engine::Log::Error("[ObjectUtil.Instantiate] 프리팹을 찾을 수 없습니다.");
        return nullptr;
    }
    Engine::Object* copy = nullptr;
    try
    {
        copy = &Engine::Scene::Instantiate(*original, parent);
    }
    catch (const std::exception& failure)
    {
        Engine::Log::Warning("{}", failure.what());
        Engine::Log::Error("[ObjectUtil.Instantiate] 오브젝트 생성에 실패했습니다.");
        return nullptr;
    }
    // The copy is already under its parent here, so the pose counts relative to that parent.
    copy->SetLocalPosition(position);
    copy->SetLocalScale(scale);
    copy->SetLocalRotation(rotation);
    return copy;
}

void ObjectUtil::ChangeLayerWithAllChilds(Engine::Ref<Engine::Object> object, int layer)
{
    if (!object)
        return;
    object->SetLayer(layer);
    for (Engine::Object& child : object->Children())
        ChangeLayerWithAllChilds(child, layer);
}

Engine::Ref<Engine::Object> ObjectUtil::FindTemplate(std::string_view name)
{
    // Only a data error becomes an empty result; any other exception passes on to the caller.
    try
    {
        return Engine::SceneReader::FindTemplate(name);
    }
    catch (const Engine::DataError& failure)
    {
        Engine::Log::Error("{}", failure.what());
        return nullptr;
    }
}

} // namespace Quillet::Util
