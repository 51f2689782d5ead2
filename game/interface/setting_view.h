#pragma once

#include "engine/canvas/controls/button.h"
#include "framework/localize/font_manager_settings.h"
#include "game/interface/setting_view_base.h"

#include <array>
#include <string_view>

namespace Tablehop::Game::UI
{

/// The settings screen: sound and haptic feedback on and off, and the language of the interface. Its buttons are
/// listed in the scene data of the screen's base, so that each tap arrives at `OnButtonEvent`.
class SettingView : public SettingView_Base
{
public:
    void OnButtonEvent(Engine::Button& button) override;
    /// Shows a row's on or off state; nothing for a missing row.
    void RefreshSettingView(Setting* view, bool isOn);
    /// Binds a row's caption and on and off labels to their keys, so that they follow the language.
    void SetLocaleToSettingView(int viewIndex);
    /// Fills the language list in the current language, with the current language chosen.
    void RefreshLanguageDropdown();

    void Fields(Engine::FieldList& fields) override;

    Engine::Ref<Engine::CanvasRect> RTF_Contents;

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;

private:
    void OnLanguageChanged(int index);

    const Engine::List<Quillet::Localize::LanguageInfo>* _languageInfos = nullptr;
    bool _lockedTDRDValueChange = false;
    bool _lockedButtons = false;
    std::array<std::string_view, 2> _settingTitles{"SETTING_SOUND", "SETTING_HAPTIC"};
};

} // namespace Tablehop::Game::UI
