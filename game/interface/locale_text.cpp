/*
 * Binds the label on the same object to the text key at the start; without a label nothing
 * happens.
 */
#include "game/interface/locale_text.h"

#include "engine/assets/fields.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "game/interface/ui_text.h"

void LocaleText::Fields(Engine::FieldList& fields)
{
    fields("key", key);
}

void LocaleText::Start()
{
    if (const Engine::Ref<Engine::Label> label = Owner().Get<Engine::Label>())
        UIText::Localize(*label, key);
}
