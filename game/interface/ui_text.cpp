#include "game/interface/ui_text.h"

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "framework/localize/locale_helper.h"
#include "game/core/string_manager.h"

namespace UIText
{

void Localize(Engine::Label& label, std::string_view key)
{
    // An unknown key passes on empty, which the binding warns of and leaves the label alone.
    Quillet::Localize::LocaleHelper::Localize(&label, StringManager::ChangeKey(key));
}

} // namespace UIText
