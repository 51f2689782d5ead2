/*
 * Passes the label and its key to the localizer at start and again on each ChangeString call; an
 * unknown id goes on as an empty key.
 */
#include "game/core/string_change.h"

#include "engine/assets/fields.h"
#include "engine/canvas/label.h"
#include "framework/localize/locale_helper.h"
#include "game/core/string_manager.h"

void StringChange::Start()
{
    _textMesh = Owner().Get<Engine::Label>();
    ChangeString();
}

void StringChange::ChangeString()
{
    // ChangeString may be called before Start has looked the label up. An object without a label
    // is left alone.
    if (!_textMesh)
        _textMesh = Owner().Get<Engine::Label>();
    if (!_textMesh)
        return;
    Quillet::Localize::LocaleHelper::Localize(_textMesh, StringManager::ChangeKey(id));
}

void StringChange::Fields(Engine::FieldList& fields)
{
    fields("id", id);
}
