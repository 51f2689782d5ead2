#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"
#include "engine/device/system_language.h"
#include "engine/text/font.h"
#include "engine/text/font_material.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Quillet::Localize
{

class FontChangeListener;
class FontData;

/// The player's language and what follows from it: the font and the named finishes of every label that listens,
/// and the texts of the bound labels. Made on first use; the first use picks the language.
class FontManager
{
public:
    /// Made and set up on first use, for the rest of the run.
    static FontManager& Instance();
    /// The stored choice.
    static Engine::SystemLanguage CurrentLanguage();

    bool IsInited() const { return _isInited; }

    /// Switches fonts and texts over to `language`, when it is supported and not the current one.
    void ChangeLanguage(Engine::SystemLanguage language);

    void RegisterListener(Engine::Ref<FontChangeListener> listener);
    void UnregisterListener(Engine::Ref<FontChangeListener> listener);
    /// Gives the listener's label the current font, and the finish of its material key when the font data has one.
    void ApplyFont(Engine::Ref<FontChangeListener> listener) const;
    /// The font that a language's texts are drawn with, for a text in a language other than the current one; empty
    /// when the language has no font data.
    Engine::Asset<Engine::Font> FontOf(Engine::SystemLanguage language) const;

private:
    FontManager() = default;

    void Init();
    void InitFirstLanguage();
    void RefreshFontData();
    Engine::Asset<FontData> FindFontData(Engine::SystemLanguage language) const;

    std::string _resourceFolder = "Fonts";
    std::string _fontDataPrefix = "FontData_";
    /// Empty when not even the English font data is there; labels then keep the engine's default font.
    Engine::Asset<FontData> _currentFontData;
    std::map<std::string, Engine::Asset<Engine::FontMaterial>, std::less<>> _materialSet;
    /// In the order they registered in.
    std::vector<Engine::Ref<FontChangeListener>> _listenerSet;
    std::set<Engine::SystemLanguage> _supportedLanguageSet;
    bool _isInited = false;
};

} // namespace Quillet::Localize
