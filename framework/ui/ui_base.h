#pragma once

#include "engine/core/list.h"
#include "engine/scene/component.h"
#include "framework/ui/i_assignable.h"
#include "framework/ui/i_click_eventable.h"

namespace Quillet::UIv2
{

/// The base of a screen's script. The scene data lists the screen's buttons and toggles; their clicks and switches
/// arrive at the two handlers, which do nothing here, so a screen overrides only those it needs.
///
///     "SettingsView": {"buttons": ["Panel/Close"], "toggles": ["Panel/Rows/Sound/Toggle"]}
class UIBase : public Engine::Component, public IAssignable, public IClickEventable
{
public:
    void OnButtonEvent(Engine::Button& /*button*/) override {}
    void OnToggleEvent(Engine::Toggle& /*toggle*/) override {}

    /// A derived script that lists fields of its own calls this first.
    void Fields(Engine::FieldList& fields) override;

protected:
    /// A derived script that wakes too calls this first.
    void Awake() override;

private:
    Engine::List<Engine::Ref<Engine::Button>> _buttons;
    Engine::List<Engine::Ref<Engine::Toggle>> _toggles;
};

} // namespace Quillet::UIv2
