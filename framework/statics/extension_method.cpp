/*
 * Turns a text key into the text to show in the player's language. The key finds a `Locale` row in
 * `DataBase`, the app's current language picks the column, and the written line breaks are made
 * real last. The overload with parameters builds on the plain one and fills the finished text, so
 * both share the same fallbacks.
 */
#include "framework/statics/extension_method.h"

#include "engine/core/log.h"
#include "framework/core/app.h"
#include "framework/statics/data_base.h"
#include "framework/statics/locale.h"

namespace Quillet::Statics
{

namespace
{

using Engine::SystemLanguage;

/// The table's column for each language it knows.
const std::string* ColumnOf(const Statics::Locale& row, SystemLanguage language)
{
    switch (language)
    {
    case SystemLanguage::English: return &row.en;
    case SystemLanguage::Japanese: return &row.ja;
    case SystemLanguage::Korean: return &row.ko;
    case SystemLanguage::ChineseSimplified: return &row.zh_simp;
    case SystemLanguage::ChineseTraditional: return &row.zh_trad;
    case SystemLanguage::German: return &row.de;
    case SystemLanguage::French: return &row.fr;
    case SystemLanguage::Spanish: return &row.es;
    case SystemLanguage::Thai: return &row.th;
    case SystemLanguage::Indonesian: return &row.id_;
    case SystemLanguage::Portuguese: return &row.po;
    case SystemLanguage::Arabic: return &row.ar;
    case SystemLanguage::Turkish: return &row.tu;
    case SystemLanguage::Italian: return &row.it;
    default: return nullptr;
    }
}

/// Tables write a line break as the two characters backslash and n.
std::string WithLineBreaks(std::string_view text)
{
    std::string broken;
    broken.reserve(text.size());
    for (size_t at = 0; at < text.size(); ++at)
    {
        // The second test keeps a backslash at the very end from reading past the text; such a
        // backslash is copied as it is. The four characters a, backslash, n, b come out as three.
        if (text[at] == '\\' && at + 1 < text.size() && text[at + 1] == 'n')
        {
            broken += '\n';
            ++at;
        }
        else
            broken += text[at];
    }
    return broken;
}

} // namespace

std::string ExtensionMethod::Locale(std::string_view key)
{
    if (key.empty())
        return {};
    // Inside this method the bare name `Locale` means the method itself, so the record type needs
    // its namespace. The shared pointer also keeps the row alive while `text` points into it.
    const std::shared_ptr<const Statics::Locale> row = DataBase::Get<Statics::Locale>(key);
    if (!row)
    {
        Engine::Log::Warning("<color=#FF0000>Not Found : {}</color>", key);
        return std::string(key);
    }
    const std::string* text = ColumnOf(*row, Core::App::Language());
    // Only a missing column falls back to the key; a column that is there but empty gives an empty
    // text.
    return WithLineBreaks(text ? std::string_view(*text) : key);
}

std::string ExtensionMethod::Locale(std::string_view key, std::span<const Util::FormatArg> parameters)
{
    const std::string text = Locale(key);
    // Line breaks are already in place here, so a backslash and n inside a parameter are not
    // converted.
    return key.empty() ? text : Util::StringExtensions::Format(text, parameters);
}

} // namespace Quillet::Statics
