#include "framework/localize/font_change_listener.h"

#include "engine/assets/fields.h"
#include "framework/localize/font_manager.h"

namespace Quillet::Localize
{

void FontChangeListener::Fields(Engine::FieldList& fields)
{
    Component::Fields(fields);
    fields("_canChangeFont", _canChangeFont);
    fields("_label", _label);
    fields("_materialKey", _materialKey);
    fields("_currentLanguage", _currentLanguage);
}

void FontChangeListener::Awake()
{
    if (!_label)
        _label = Owner().Get<Engine::Label>();
    if (!_canChangeFont)
        return;
    FontManager& manager = FontManager::Instance();
    if (FontManager::CurrentLanguage() != _currentLanguage)
        manager.ApplyFont(*this);
    if (!_registeredOnChangeListener)
    {
        manager.RegisterListener(*this);
        _registeredOnChangeListener = true;
    }
}

void FontChangeListener::OnDestroy()
{
    if (_registeredOnChangeListener)
        FontManager::Instance().UnregisterListener(*this);
}

} // namespace Quillet::Localize
