/*
 * Ties a scene button to a named interface operation: the name is checked against the known
 * operations, and each click passes it on with its number.
 */
#include "game/interface/ui_action.h"

#include "engine/assets/fields.h"
#include "engine/canvas/controls/button.h"
#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "game/core/singletons.h"
#include "game/interface/ui_manager.h"

void UIAction::Fields(Engine::FieldList& fields)
{
    fields("action", action);
    fields("value", value);
}

void UIAction::Check() const
{
    Engine::Require(UIManager::IsAction(action), "action", "is not an operation of the interface");
}

void UIAction::Awake()
{
    const Engine::Ref<Engine::Button> button = Owner().Get<Engine::Button>();
    if (!button)
    {
        Engine::Log::Warning("\"{}\" has no button to run \"{}\"", Owner().Name(), action);
        return;
    }
    button->Clicked.Subscribe(*this, [this] {
        // The manager is fetched at click time, so the button may awake before it.
        if (const Engine::Ref<UIManager> ui = Singletons::uiManager)
            ui->RunAction(action, value);
    });
}
