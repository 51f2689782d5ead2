/*
 * Holds the one mounted UI script, without owning it, in three static variables that are set and
 * cleared together. Reads go through `MountedScript`, which hides a component that has since been
 * destroyed.
 */
#include "framework/ui/assign_helper.h"

#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/scene/component.h"
#include "framework/ui/i_click_eventable.h"

namespace Quillet::UIv2
{

IClickEventable* AssignHelper::_mountedScript = nullptr;
Engine::Ref<Engine::Component> AssignHelper::_mountedComponent;
bool AssignHelper::_isComponent = false;
const Engine::RunState AssignHelper::_forgetMounted([] {
    _mountedScript = nullptr;
    _mountedComponent = nullptr;
    _isComponent = false;
});

bool AssignHelper::MountUI(IClickEventable* script)
{
    if (!script)
    {
        Engine::Log::Error("[Quillet.UIv2.AssignHelper.MountUI] UI 가 null 이거나 gameobject 가 null 입니다.");
        return false;
    }
    // Null for a script that is no component; its lifetime cannot be followed, so it stays mounted
    // until it is unmounted, replaced or reset.
    auto* component = dynamic_cast<Engine::Component*>(script);
    _mountedScript = script;
    _mountedComponent = component;
    _isComponent = component != nullptr;
    return true;
}

void AssignHelper::UnmountUI(const IClickEventable* script)
{
    if (script && script == MountedScript())
    {
        _mountedScript = nullptr;
        _mountedComponent = nullptr;
        _isComponent = false;
    }
}

IClickEventable* AssignHelper::MountedScript()
{
    // An empty reference alone could also mean a script that is no component; the flag tells the
    // two apart.
    if (_isComponent && !_mountedComponent)
        return nullptr;
    return _mountedScript;
}

} // namespace Quillet::UIv2
