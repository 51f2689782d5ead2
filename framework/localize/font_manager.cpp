/*
 * Picks the game's language on first use and keeps label fonts and materials in step with it.
 * Instance() makes the manager and runs Init, which reads the settings and lets InitFirstLanguage
 * choose between the stored language and the device's. Every path there ends in RefreshFontData,
 * which loads the font data for App::Language() and rebuilds the material map. ChangeLanguage
 * later repeats that load, gives the registered listeners the new font and has LocaleHelper
 * rewrite the bound texts.
 */
#include "framework/localize/font_manager.h"

#include "engine/assets/resources.h"
#include "engine/canvas/label.h"
#include "engine/core/enum_names.h"
#include "engine/core/log.h"
#include "engine/core/run_state.h"
#include "engine/device/device.h"
#include "framework/core/app.h"
#include "framework/localize/font_change_listener.h"
#include "framework/localize/font_data.h"
#include "framework/localize/font_manager_settings.h"
#include "framework/localize/locale_helper.h"

#include <fmt/core.h>

#include <algorithm>
#include <memory>

namespace Quillet::Localize
{

namespace
{

using Core::App;
using Engine::SystemLanguage;

constexpr std::string_view kTag = "<color=#55aaff>[FontManager.InitFirstLanguage]</color>";

// The result also ends the asset name built in FindFontData, so a change in these names changes
// which font data is found.
std::string_view NameOf(SystemLanguage language)
{
    return Engine::EnumName(language);
}

} // namespace

namespace
{

/// Made on first use in a run; its fonts belong to that run's world, so its end lets them go.
std::unique_ptr<FontManager> instance;
const Engine::RunState forgetFonts([] { instance.reset(); });

} // namespace

FontManager& FontManager::Instance()
{
    if (!instance)
    {
        // The pointer is set before Init runs, so a call to Instance() made during Init gets this
        // same object instead of starting a second one.
        instance.reset(new FontManager());
        instance->Init();
    }
    return *instance;
}

SystemLanguage FontManager::CurrentLanguage()
{
    return App::Language();
}

void FontManager::Init()
{
    if (_isInited)
        return;
    // Without settings the member defaults stay in force: folder "Fonts" and prefix "FontData_".
    if (const FontManagerSettings* settings = FontManagerSettings::Instance())
    {
        _resourceFolder = settings->ResourceFolderName();
        _fontDataPrefix = settings->FontDataPrefix();
        for (const LanguageInfo& info : settings->SupportedLanguageInfos())
            _supportedLanguageSet.insert(info.Language);
    }
    // With an empty set ChangeLanguage would refuse every language.
    if (_supportedLanguageSet.empty())
        _supportedLanguageSet.insert(SystemLanguage::English);
    // Comes after the steps above because it may load font data and call ChangeLanguage at once,
    // which need the folder, the prefix and the supported set.
    InitFirstLanguage();
    _isInited = true;
}

void FontManager::InitFirstLanguage()
{
    // A recorded language change wins over the device's language, which is then not even read.
    if (App::IsChangedLanguage())
    {
        Engine::Log::Info("{} 언어 변경이력 발견.", kTag);
        RefreshFontData();
        return;
    }
    const SystemLanguage device = Engine::Device::Facts().language;
    Engine::Log::Info("{} 수집한 언어 : {}", kTag, NameOf(device));
    if (!_supportedLanguageSet.contains(device))
    {
        Engine::Log::Info("{} 지원하지 않는 언어. 기본언어 사용", kTag);
        RefreshFontData();
    }
    else if (device != App::Language())
    {
        Engine::Log::Info("{} 언어 변경함.", kTag);
        ChangeLanguage(device);
    }
    else
    {
        Engine::Log::Info("{} 현재 언어와 같은 언어.", kTag);
        RefreshFontData();
    }
}

Engine::Asset<FontData> FontManager::FindFontData(SystemLanguage language) const
{
    // With the defaults, a language named "English" gives "Fonts/FontData_English".
    const std::string name = fmt::format("{0}/{1}{2}", _resourceFolder, _fontDataPrefix, NameOf(language));
    try
    {
        return Engine::Resources::Find<FontData>(name);
    }
    catch (const Engine::DataError& failure)
    {
        // Broken data becomes an empty asset, so RefreshFontData falls back to English instead of
        // the error reaching its callers.
        Engine::Log::Error("{}", failure.what());
        return {};
    }
}

void FontManager::RefreshFontData()
{
    _currentFontData = FindFontData(App::Language());
    if (!_currentFontData)
    {
        // Logged before SetLanguage, while App::Language() still names the language that failed.
        Engine::Log::Error("[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. 언어: {0}",
                           NameOf(App::Language()));
        // The stored language changes along with the font, so CurrentLanguage() answers English
        // from here on.
        App::SetLanguage(SystemLanguage::English);
        _currentFontData = FindFontData(SystemLanguage::English);
        if (!_currentFontData)
            Engine::Log::Error("[FontManager] There is no English font data either: labels keep their own fonts.");
    }

    // Cleared even when no font data was found, so no material of the previous font stays behind.
    // Of two entries with the same key, the later one wins.
    _materialSet.clear();
    if (_currentFontData)
        for (const MaterialData& data : _currentFontData->MaterialDataList())
            if (!data.Key.empty() && data.Material)
                _materialSet.insert_or_assign(data.Key, data.Material);
}

void FontManager::ChangeLanguage(SystemLanguage language)
{
    const SystemLanguage current = App::Language();
    if (language == current)
        return;
    if (!_supportedLanguageSet.contains(language))
    {
        Engine::Log::Error("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. {0}", NameOf(language));
        return;
    }
    Engine::Log::Info("{} 언어 변경. {} -> {}", kTag, NameOf(current), NameOf(language));
    // Must precede RefreshFontData, which takes its language from App::Language().
    App::SetLanguage(language);
    RefreshFontData();
    // A listener may go while the fonts change, so walk a copy.
    const std::vector<Engine::Ref<FontChangeListener>> listeners = _listenerSet;
    // A listener that goes during the walk leaves an empty entry in the copy, which ApplyFont
    // skips.
    for (const Engine::Ref<FontChangeListener>& listener : listeners)
        ApplyFont(listener);
    LocaleHelper::OnChangeLanguage();
}

// Empty and already known listeners are ignored. Registering does not touch the label; its font is
// set by ApplyFont or by the next change of language.
void FontManager::RegisterListener(Engine::Ref<FontChangeListener> listener)
{
    if (listener && std::find(_listenerSet.begin(), _listenerSet.end(), listener) == _listenerSet.end())
        _listenerSet.push_back(listener);
}

void FontManager::UnregisterListener(Engine::Ref<FontChangeListener> listener)
{
    // Entries of listeners that have gone are empty, and go with it.
    std::erase_if(_listenerSet,
                  [&](const Engine::Ref<FontChangeListener>& known) { return !known || known == listener; });
}

void FontManager::ApplyFont(Engine::Ref<FontChangeListener> listener) const
{
    if (!listener || !listener->Label())
        return;
    Engine::Label& label = *listener->Label();
    if (_currentFontData)
        label.SetFont(_currentFontData->FontAsset());
    // Without font data the map is empty as well, so the label keeps both font and material and
    // the warning is logged.
    if (const auto material = _materialSet.find(listener->MaterialKey()); material != _materialSet.end())
        label.SetMaterial(material->second);
    else
        Engine::Log::Warning("<color=#55ff88>[FontManager.ApplyFont]</color> {} 오브젝트가 필요로 하는 Material 을 "
                             "찾지 못했습니다. materialName: {}",
                             listener->Owner().Name(), listener->MaterialKey());
}

} // namespace Quillet::Localize
