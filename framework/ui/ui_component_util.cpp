/*
 * Resolves a path of names below a parent to a scene object, and writes the error line shared by
 * the header's typed lookups.
 */
#include "framework/ui/ui_component_util.h"

namespace Quillet::UIv2
{

Engine::Ref<Engine::Object> UIComponentUtil::FindChild(Engine::Ref<Engine::Transform> parent, std::string_view path)
{
    // An empty parent also casts to null, so this one test covers both cases.
    auto* object = dynamic_cast<Engine::Object*>(parent.Get());
    if (!object)
    {
        Engine::Log::Error("[UIv2.UIComponentUtil.FindChild] self 파라메터가 null 입니다.");
        return nullptr;
    }
    return object->Find(path);
}

void UIComponentUtil::NotFound(std::string_view typeName, std::string_view path)
{
    Engine::Log::Error("[UIv2.UIComponentUtil.FindComponent<{}>] 오브젝트를 찾지 못했습니다. path: {}", typeName, path);
}

} // namespace Quillet::UIv2
