/*
 * Ties a label to `FontManager`. `Awake` finds the label, applies the font if the current language
 * differs from the one in the data, and registers for later changes; `OnDestroy` ends that
 * registration. A label barred from changing never registers.
 */
#include "framework/localize/font_change_listener.h"

#include "engine/assets/fields.h"
#include "engine/assets/resources.h"
#include "engine/canvas/label.h"
#include "engine/text/font.h"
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
    // Comes first, because both paths below work on this label.
    if (!_label)
        _label = Owner().Get<Engine::Label>();
    if (!_canChangeFont)
    {
        // Labels without a font of their own follow the language; this one keeps the font of the data.
        if (_label && !_label->OwnFont())
            _label->SetFont(Engine::Resources::Load<Engine::Font>("default"));
        return;
    }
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
    // The flag spares labels that never registered a call to the manager.
    if (_registeredOnChangeListener)
        FontManager::Instance().UnregisterListener(*this);
}

} // namespace Quillet::Localize
