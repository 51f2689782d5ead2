#include "game/core/string_change.h"

#include "engine/assets/fields.h"
#include "engine/canvas/label.h"
#include "game/core/string_manager.h"

void StringChange::Start()
{
    _textMesh = Owner().Get<Engine::Label>();
    ChangeString();
}

void StringChange::ChangeString()
{
    if (!_textMesh)
        _textMesh = Owner().Get<Engine::Label>();
    if (!_textMesh)
        return;
    const std::string_view key = StringManager::ChangeKey(id);
    // TODO(framework): bind through `Quillet::Localize::LocaleHelper::Localize(_textMesh, key)` once it is merged,
    // so that a change of language shows the new text; until then the label keeps what the scene gave it.
    static_cast<void>(key);
}

void StringChange::Fields(Engine::FieldList& fields)
{
    fields("id", id);
}
