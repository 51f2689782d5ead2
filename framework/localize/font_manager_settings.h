#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/device/system_language.h"

#include <string>

namespace Quillet::Localize
{

/// A language the game offers, with the code that names its entry in the language list ("LANGUAGE_" + code).
struct LanguageInfo
{
    Engine::SystemLanguage Language = Engine::SystemLanguage::English;
    std::string Code;

    void Fields(Engine::FieldList& fields)
    {
        fields("Language", Language);
        fields("Code", Code);
    }
};

/// Where the font data of each language lies, and which languages there are: the settings asset
/// "FontManagerSettings".
class FontManagerSettings
{
public:
    static constexpr std::string_view kFolder = "settings";

    /// Null, after logging, while the asset is missing or broken.
    static const FontManagerSettings* Instance();

    const std::string& ResourceFolderName() const { return _resourceFolderName; }
    const std::string& FontDataPrefix() const { return _fontDataPrefix; }
    /// In the order of the language list.
    const Engine::List<LanguageInfo>& SupportedLanguageInfos() const { return _supportedLanguageInfos; }

    void Fields(Engine::FieldList& fields)
    {
        fields("_resourceFolderName", _resourceFolderName);
        fields("_fontDataPrefix", _fontDataPrefix);
        fields("_supportedLanguageInfos", _supportedLanguageInfos);
    }

private:
    std::string _resourceFolderName = "Fonts";
    std::string _fontDataPrefix = "FontData_";
    Engine::List<LanguageInfo> _supportedLanguageInfos;
};

} // namespace Quillet::Localize
