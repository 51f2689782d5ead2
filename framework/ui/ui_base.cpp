#include "framework/ui/ui_base.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/toggle.h"

namespace Quillet::UIv2
{

void UIBase::Fields(Engine::FieldList& fields)
{
    fields("buttons", _buttons);
    fields("toggles", _toggles);
}

void UIBase::Awake()
{
    // The handlers are virtual, so a subscription made here reaches the derived script's overrides.
    for (const Engine::Ref<Engine::Button> button : _buttons)
        if (button)
            button->Clicked.Subscribe(*this, [this, button] { OnButtonEvent(*button); });
    for (const Engine::Ref<Engine::Toggle> toggle : _toggles)
        if (toggle)
            toggle->Changed.Subscribe(*this, [this, toggle](bool) { OnToggleEvent(*toggle); });
}

} // namespace Quillet::UIv2
