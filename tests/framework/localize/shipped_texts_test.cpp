/*
 * Checks the texts, fonts and settings that the game ships, not the small samples of the other
 * tests. The fixture loads the real tables, and the tests then walk through the supported
 * languages and the list of keys. They look for missing or untranslated texts, letters that a font
 * cannot draw, and captions too wide for their boxes. Texts are looked up in the current language,
 * so the language has to be changed before they are set on a label.
 */
#include "framework/localize/font_data.h"
#include "framework/localize/font_manager.h"
#include "framework/localize/font_manager_settings.h"
#include "framework/statics/data_base.h"
#include "framework/statics/extension_method.h"
#include "framework/statics/helper.h"
#include "framework/statics/locale_key.h"
#include "framework/statics/remote_config.h"
#include "framework/ui/collection_extensions.h"
#include "tests/framework/localize/localize_test.h"

#include <set>

using Quillet::Localize::FontData;
using Quillet::Localize::FontManager;
using Quillet::Localize::FontManagerSettings;
using Quillet::Localize::LanguageInfo;
using Quillet::Statics::DataBase;
using Quillet::Statics::Helper;
using Quillet::Statics::LocaleKey;

namespace
{

/// The game's own tables, settings and fonts.
class ShippedTextsTest : public LocalizeTest
{
protected:
    void SetUp() override
    {
        LocalizeTest::SetUp();
        // Three boxes: a large one that wraps, where just the letters matter, and two of fixed
        // size for captions and buttons. LoadCanvas() is not used, as it would parse the small
        // sample table.
        LoadScene(R"([{"name": "Ui", "components": {"Canvas": {}}, "children": [
            {"name": "Text", "components": {"CanvasRect": {"size": [700, 300]}, "Label": {"wraps": true}}},
            {"name": "Caption", "components": {"CanvasRect": {"size": [400, 56]}, "Label": {"size": 27}}},
            {"name": "Button", "components": {"CanvasRect": {"size": [182, 60]}, "Label": {"size": 27}}}]}])");
        bool loaded = false;
        // The parser is handed over before the load that needs it.
        Helper::Init(Helper::CreateParser("Quillet.Statics.Parser"));
        Helper::Load([&loaded](bool isSuccess) { loaded = isSuccess; });
        // The callback has to run before Load() returns, as the flag is read straight away. A
        // failure here also keeps the test body from running on empty tables.
        ASSERT_TRUE(loaded);
        ASSERT_TRUE(FontManagerSettings::Instance());
    }
};

} // namespace

TEST_F(ShippedTextsTest, EveryKeyHasATextInEverySupportedLanguage)
{
    const auto& languages = FontManagerSettings::Instance()->SupportedLanguageInfos();
    std::set<std::string> codes;
    for (const LanguageInfo& language : languages)
        codes.insert(language.Code);
    EXPECT_EQ(codes, (std::set<std::string>{"en", "ko", "ja", "po", "de", "fr", "zh_trad"}));

    for (const std::string_view key : LocaleKey::kAll)
    {
        const auto row = DataBase::Get<Quillet::Statics::Locale>(key);
        // Stops the test on a missing row, since the lines below read through it.
        ASSERT_TRUE(row) << key;
        for (const std::string* text : {&row->en, &row->ko, &row->ja, &row->po, &row->de, &row->fr, &row->zh_trad})
            EXPECT_FALSE(text->empty()) << key;
        // A row whose Korean and Japanese both equal the English counts as untranslated. One of
        // them may be equal, and the names of the languages are left out of the rule.
        EXPECT_EQ(row->ko == row->en && row->ja == row->en && !key.starts_with("LANGUAGE_"), false) << key;
    }
    for (const std::string& code : codes)
        EXPECT_TRUE(DataBase::Get<Quillet::Statics::Locale>("LANGUAGE_" + code)) << code;
    // Every listed key was found above, so with no key listed twice, equal numbers mean that the
    // table has no row without a constant.
    EXPECT_EQ(DataBase::GetKeys<Quillet::Statics::Locale>().size(), LocaleKey::kAll.size());
}

TEST_F(ShippedTextsTest, EveryTextHasAllItsLettersInTheFontThatDrawsIt)
{
    Engine::Label& label = LabelAt("Ui/Text");
    // A Thai letter, to prove that missing glyphs are counted at all; otherwise the zeros expected
    // below would say nothing.
    label.SetText("\u0E01");
    ASSERT_EQ(label.MissingGlyphs(), 1) << "a script that no font has";
    FontManager& fonts = FontManager::Instance();
    const auto& languages = FontManagerSettings::Instance()->SupportedLanguageInfos();
    for (const LanguageInfo& language : languages)
    {
        const std::string name(Engine::EnumName(language.Language));
        // The name is put together from the language, so Korean needs "Fonts/FontData_Korean".
        const auto data = Engine::Resources::Find<FontData>("Fonts/FontData_" + name);
        ASSERT_TRUE(data) << name;
        EXPECT_EQ(data->Language(), language.Language);
        EXPECT_EQ(data->MaterialDataList().Count(), 6) << name;
        // The label names no font, as none of the game's do: it draws with whatever the language gives it.
        fonts.ChangeLanguage(language.Language);
        // Makes sure that the label really draws with this language's font before its letters are
        // counted; otherwise another font could pass for it.
        ASSERT_EQ(&label.ShownFont(), data->FontAsset().Get()) << name;
        for (const std::string_view key : LocaleKey::kAll)
        {
            label.SetText(Quillet::Statics::ExtensionMethod::Locale(key));
            EXPECT_EQ(label.MissingGlyphs(), 0) << name << ": " << label.Text();
        }
    }
    // The language list names each language in its own font, whatever the language shown.
    for (const LanguageInfo& language : languages)
    {
        // A font set on the label takes the place of the language's. The current language is still
        // the last one of the loop above, yet the Korean name, say, must be complete in the Korean
        // font.
        label.SetFont(fonts.FontOf(language.Language));
        label.SetText(Quillet::Statics::ExtensionMethod::Locale("LANGUAGE_" + language.Code));
        EXPECT_EQ(label.MissingGlyphs(), 0) << language.Code << ": " << label.Text();
    }
}

TEST_F(ShippedTextsTest, CaptionsAndButtonsFitTheirBoxes)
{
    constexpr std::array kCaptions{
        LocaleKey::Create_Door,    LocaleKey::Create_Table,        LocaleKey::Create_Coffee_Machine,
        LocaleKey::Create_Counter, LocaleKey::Create_DriveThru,    LocaleKey::Create_PackageTable,
        LocaleKey::PickUp_Money,   LocaleKey::PickUp_Coffee,       LocaleKey::PickUp_CoffeePackage,
        LocaleKey::Put_It_Counter, LocaleKey::Put_It_PackageTable, LocaleKey::Sell_Coffee,
        LocaleKey::Clean_Table,    LocaleKey::Throw_EmptyCup,      LocaleKey::Hire_Cashier,
        LocaleKey::Open_HROffice,  LocaleKey::Open_UpgradeOffice};
    constexpr std::array kButtons{LocaleKey::Enter, LocaleKey::Get,        LocaleKey::Claim,      LocaleKey::Open,
                                  LocaleKey::Free,  LocaleKey::Employ,     LocaleKey::Max,        LocaleKey::On,
                                  LocaleKey::Off,   LocaleKey::SETTING_ON, LocaleKey::SETTING_OFF};
    // Proves that the box reports a text too wide for it: 200 letters W cannot fit 400 units at
    // size 27.
    LabelAt("Ui/Caption").SetText(std::string(200, 'W'));
    ASSERT_TRUE(LabelAt("Ui/Caption").Overflows());
    for (const LanguageInfo& language : FontManagerSettings::Instance()->SupportedLanguageInfos())
    {
        FontManager::Instance().ChangeLanguage(language.Language);
        // The two lists differ in length and so in type; as spans they can share one loop.
        for (const auto& [path, keys] : {std::pair{"Ui/Caption", std::span<const std::string_view>(kCaptions)},
                                         std::pair{"Ui/Button", std::span<const std::string_view>(kButtons)}})
        {
            Engine::Label& label = LabelAt(path);
            for (const std::string_view key : keys)
            {
                label.SetText(Quillet::Statics::ExtensionMethod::Locale(key));
                // The failure names the language and the text, and the loop goes on, so one run
                // shows all captions that are too long.
                EXPECT_FALSE(label.Overflows()) << language.Code << ": " << label.Text();
            }
        }
    }
}

TEST_F(ShippedTextsTest, TheRemoteValuesStartAsNumbers)
{
    using Quillet::Statics::RemoteConfig;
    for (const std::string_view key : {RemoteConfig::IS_ON, RemoteConfig::IS_START_LV, RemoteConfig::IS_INTERVAL})
    {
        ASSERT_TRUE(DataBase::Get<RemoteConfig>(key)) << key;
        // The -1 stands in for a value that is no number, so such a value fails the check for zero
        // or more.
        EXPECT_GE(Quillet::Util::CollectionExtensions::IntValue(DataBase::Get<RemoteConfig>(key)->value, -1), 0);
    }
    // The value is split at the semicolons and has to give exactly two numbers, as "3;5" would.
    EXPECT_THAT(Quillet::Util::CollectionExtensions::ToIntList(
                    DataBase::Get<RemoteConfig>(RemoteConfig::IS_N_SECSHOW)->value, ';'),
                testing::SizeIs(2));
}
