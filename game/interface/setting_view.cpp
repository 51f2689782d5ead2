/*
 * Fills the settings screen at the start and carries out its taps. A tap flips the stored option,
 * and the row is then redrawn from that option. Picking a language goes through the dropdown's
 * event to the font manager, after which the list is built again. Two flags guard the flow: one
 * drops taps after closing, the other drops events that come while the list is being filled.
 */
#include "game/interface/setting_view.h"

#include "engine/assets/fields.h"
#include "engine/canvas/canvas_rect.h"
#include "engine/canvas/controls/dropdown.h"
#include "engine/canvas/label.h"
#include "engine/scene/object.h"
#include "framework/localize/font_manager.h"
#include "framework/localize/locale_helper.h"
#include "framework/statics/extension_method.h"
#include "game/core/user_options.h"

#include <string>

namespace Tablehop::Game::UI
{

namespace
{

// Start sets this size on the contents in place of the one they had.
constexpr Engine::Vec2 kContentsSize{410, 330};

} // namespace

void SettingView::Fields(Engine::FieldList& fields)
{
    SettingView_Base::Fields(fields);
    fields("RTF_Contents", RTF_Contents);
}

void SettingView::Awake()
{
    SettingView_Base::Awake();
}

void SettingView::Start()
{
    if (TMP_Title)
        Quillet::Localize::LocaleHelper::Localize(TMP_Title, "SETTING_TITLE");
    SetLocaleToSettingView(INDEX_SOUND);
    SetLocaleToSettingView(INDEX_HAPTIC);
    RefreshSettingView(&LIST_CLS_Setting[INDEX_SOUND], UserOptions::EnableSound());
    RefreshSettingView(&LIST_CLS_Setting[INDEX_HAPTIC], UserOptions::EnableHaptic());
    RefreshLanguageDropdown();
    if (RTF_Contents)
        RTF_Contents->SetSize(kContentsSize);
}

void SettingView::OnEnable()
{
    // Closing leaves the lock set, so each showing must release it or no button would answer.
    _lockedButtons = false;
}

void SettingView::OnButtonEvent(Engine::Button& button)
{
    if (_lockedButtons)
        return;
    if (BTN_Close.Get() == &button)
    {
        // Further taps are dropped until the screen is enabled again.
        _lockedButtons = true;
        Owner().SetActive(false);
        return;
    }
    Setting& sound = LIST_CLS_Setting[INDEX_SOUND];
    Setting& haptic = LIST_CLS_Setting[INDEX_HAPTIC];
    if (sound.BTN_Self.Get() == &button)
    {
        UserOptions::SetEnableSound(!UserOptions::EnableSound());
        RefreshSettingView(&sound, UserOptions::EnableSound());
    }
    else if (haptic.BTN_Self.Get() == &button)
    {
        UserOptions::SetEnableHaptic(!UserOptions::EnableHaptic());
        RefreshSettingView(&haptic, UserOptions::EnableHaptic());
    }
}

void SettingView::RefreshSettingView(Setting* view, bool isOn)
{
    if (!view)
        return;
    if (view->GO_On)
        view->GO_On->SetActive(isOn);
    if (view->GO_Off)
        view->GO_Off->SetActive(!isOn);
}

void SettingView::SetLocaleToSettingView(int viewIndex)
{
    if (viewIndex < 0 || viewIndex >= LIST_CLS_Setting.Count())
        return;
    const Setting& row = LIST_CLS_Setting[viewIndex];
    using Quillet::Localize::LocaleHelper;
    if (row.TMP_Caption)
        LocaleHelper::Localize(row.TMP_Caption, _settingTitles[static_cast<size_t>(viewIndex)]);
    if (row.TMP_On)
        LocaleHelper::Localize(row.TMP_On, "SETTING_ON");
    if (row.TMP_Off)
        LocaleHelper::Localize(row.TMP_Off, "SETTING_OFF");
}

void SettingView::RefreshLanguageDropdown()
{
    // The pointer is kept once found; while there are no settings, each refresh looks again and
    // the list stays empty.
    if (!_languageInfos)
        if (const Quillet::Localize::FontManagerSettings* settings = Quillet::Localize::FontManagerSettings::Instance())
            _languageInfos = &settings->SupportedLanguageInfos();
    if (!TDRD_Language)
        return;
    Engine::Dropdown& dropdown = *TDRD_Language;
    dropdown.ClearOptions();
    // Each refresh subscribes anew; without clearing, one choice would call the handler once for
    // every refresh so far.
    dropdown.Changed.Clear();
    dropdown.Changed.Subscribe(*this, [this](int index) { OnLanguageChanged(index); });

    // A current language that is not listed leaves the first option chosen.
    int selected = 0;
    // If setting the value raises the event, the lock keeps it from being taken for a choice.
    // Otherwise a current language missing from the list would be switched to the first one
    // listed.
    _lockedTDRDValueChange = true;
    if (_languageInfos)
    {
        const Engine::SystemLanguage current = Quillet::Localize::FontManager::CurrentLanguage();
        const Quillet::Localize::FontManager& fonts = Quillet::Localize::FontManager::Instance();
        for (int k = 0; k < _languageInfos->Count(); ++k)
        {
            const Quillet::Localize::LanguageInfo& info = (*_languageInfos)[k];
            // Each language's name in its own letters, whatever the language shown.
            dropdown.AddOption(Quillet::Statics::ExtensionMethod::Locale("LANGUAGE_" + info.Code),
                               fonts.FontOf(info.Language));
            if (info.Language == current)
                selected = k;
        }
    }
    dropdown.SetValue(selected);
    _lockedTDRDValueChange = false;
}

void SettingView::OnLanguageChanged(int index)
{
    if (_lockedTDRDValueChange || !_languageInfos || index < 0 || index >= _languageInfos->Count())
        return;
    const Engine::SystemLanguage language = (*_languageInfos)[index].Language;
    // Choosing the language already in use ends here, with no change and no rebuilding.
    if (language == Quillet::Localize::FontManager::CurrentLanguage())
        return;
    Quillet::Localize::FontManager::Instance().ChangeLanguage(language);
    // The options' texts and fonts are fetched as they are added, so they are fetched again after
    // the change.
    RefreshLanguageDropdown();
}

} // namespace Tablehop::Game::UI
