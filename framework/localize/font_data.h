#pragma once

#include "engine/assets/resources.h"
#include "engine/core/list.h"
#include "engine/device/system_language.h"
#include "engine/text/font.h"
#include "engine/text/font_material.h"

#include <string>

namespace Quillet::Localize
{

/// A finish of the letters by the name that labels ask for, such as "outline_blue".
struct MaterialData
{
    std::string Key;
    Engine::Asset<Engine::FontMaterial> Material;

    void Fields(Engine::FieldList& fields)
    {
        fields("Key", Key);
        fields("Material", Material);
    }
};

/// The font of one language and its named finishes: the settings asset "Fonts/FontData_" + the language's name.
/// While the language is shown, every label that names no font of its own draws with it; the language list draws
/// each language's name with that language's font.
class FontData
{
public:
    static constexpr std::string_view kFolder = "settings";

    Engine::Asset<Engine::Font> FontAsset() const { return _fontAsset; }
    Engine::SystemLanguage Language() const { return _language; }
    const Engine::List<MaterialData>& MaterialDataList() const { return _materialDataList; }

    void Fields(Engine::FieldList& fields)
    {
        fields("_FontAsset", _fontAsset);
        fields("_language", _language);
        fields("_materialDataList", _materialDataList);
    }

private:
    Engine::Asset<Engine::Font> _fontAsset;
    Engine::SystemLanguage _language = Engine::SystemLanguage::English;
    Engine::List<MaterialData> _materialDataList;
};

} // namespace Quillet::Localize
