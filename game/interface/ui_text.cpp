#include "game/interface/ui_text.h"

#include "engine/canvas/label.h"
#include "engine/core/log.h"
#include "game/core/string_manager.h"

namespace UIText
{

void Localize(Engine::Label& label, std::string_view key)
{
    const std::string_view known = StringManager::ChangeKey(key);
    // TODO(framework): Quillet::Localize::LocaleHelper::Localize(&label, known) of framework/localize/locale_helper.h,
    // which binds the label to the key, writes the key's text in the current language and warns of an empty key
    // itself; until then the label shows the key.
    if (known.empty())
    {
        Engine::Log::Warning("[LocaleHelper.Localize] key 가 null 이거나 empty 입니다.");
        return;
    }
    label.SetText(known);
}

} // namespace UIText
