/*
 * Follows a language change through the font manager to the labels on a canvas: their font, their
 * finish, their bound text and the stored preference. Each test first prepares saved preferences
 * or settings files, then loads a canvas, and after that changes the language or reads what the
 * start settled on. Fonts are told apart by the face that draws a Han character, so the labels
 * need such a character in their text. The later fixtures replace the settings to see what happens
 * when font data is missing.
 */
#include "engine/device/prefs.h"
#include "engine/scene/scene.h"
#include "framework/core/app.h"
#include "framework/localize/font_manager.h"
#include "framework/localize/locale_helper.h"
#include "tests/framework/localize/localize_test.h"

using Engine::Label;
using Engine::SystemLanguage;
using Quillet::Core::App;
using Quillet::Localize::FontManager;
using Quillet::Localize::LocaleHelper;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

using FontManagerTest = LocalizeTest;

// Loads the finish by its name, so that a label's material can be compared with the one its key
// should lead to.
Engine::Asset<Engine::FontMaterial> MaterialNamed(std::string_view name)
{
    return Engine::Resources::Load<Engine::FontMaterial>(name);
}

} // namespace

TEST_F(FontManagerTest, ChangingTheLanguageChangesFontsFinishesAndTexts)
{
    // One label for each way to react: Title takes font and finish, Plain has a listener that
    // refuses the font, Caption is bound to a text key below, and Bare has nothing of its own.
    LoadCanvas(LabelNamed("Title", R"(, "FontChangeListener": {"_materialKey": "outline_blue"})") + "," +
               LabelNamed("Plain", R"(, "FontChangeListener": {"_canChangeFont": false})") + "," +
               LabelNamed("Caption") + "," + LabelNamed("Bare"));
    Label& title = LabelAt("Ui/Title");
    Label& plain = LabelAt("Ui/Plain");
    // Without a listener or a font of its own, a label draws with the language's font too.
    Label& bare = LabelAt("Ui/Bare");
    EXPECT_FALSE(title.Material()) << "a label laid out for English keeps its own font and finish in English";
    EXPECT_TRUE(FontManager::Instance().IsInited());

    LocaleHelper::Localize(LabelAt("Ui/Caption"), "Sell_Coffee");
    // Set by hand, not bound to a key, so the texts stay the same through both changes and just
    // the face drawing them differs.
    title.SetText("日本");
    plain.SetText("日本");
    bare.SetText("日本");
    // The starting point: if English already drew from the Japanese face, the checks after the
    // change would prove nothing.
    ASSERT_FALSE(DrawsHanFrom(bare, "japanese"));
    FontManager::Instance().ChangeLanguage(SystemLanguage::Japanese);

    EXPECT_EQ(App::Language(), SystemLanguage::Japanese);
    EXPECT_EQ(Engine::Prefs::GetInt("qz_l"), 22);
    EXPECT_TRUE(DrawsHanFrom(title, "japanese"));
    EXPECT_EQ(title.Material(), MaterialNamed("outline_blue"));
    EXPECT_FALSE(DrawsHanFrom(plain, "japanese"));
    EXPECT_TRUE(DrawsHanFrom(bare, "japanese"));
    EXPECT_EQ(LabelAt("Ui/Caption").Text(), "コーヒーを売ろう");

    // A second change, between two languages that both bring a font, shows that the first one did
    // not use up the listeners.
    FontManager::Instance().ChangeLanguage(SystemLanguage::Korean);
    EXPECT_TRUE(DrawsHanFrom(title, "korean"));
    EXPECT_TRUE(DrawsHanFrom(bare, "korean"));
    EXPECT_FALSE(DrawsHanFrom(plain, "korean"));
    EXPECT_EQ(LabelAt("Ui/Caption").Text(), "커피를 파세요");
}

TEST_F(FontManagerTest, ALabelMadeLaterTakesTheCurrentFont)
{
    // In place before the canvas is loaded, so the label comes up in the saved language without
    // any call to ChangeLanguage().
    savedPrefs.entries = {{"qz_l", 41}, {"qz_cl", 1}};
    LoadCanvas(LabelNamed("Title", R"(, "FontChangeListener": {"_materialKey": "outline_gold"})"));
    Label& title = LabelAt("Ui/Title");
    title.SetText("中文");
    EXPECT_TRUE(DrawsHanFrom(title, "chinese_traditional"));
    EXPECT_EQ(title.Material(), MaterialNamed("outline_gold"));

    // Destroyed listeners are forgotten before the next change.
    Engine::Scene::Find("Ui/Title")->Destroy();
    // Runs a step between the destruction and the change, so the change has to cope with a
    // listener whose label is gone.
    Step();
    FontManager::Instance().ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
}

TEST_F(FontManagerTest, RefusesALanguageWithoutFontsAndIgnoresTheCurrentOne)
{
    LoadCanvas(LabelNamed("Caption"));
    LocaleHelper::Localize(LabelAt("Ui/Caption"), "Sell_Coffee");
    LabelAt("Ui/Caption").SetText("Sell coffee");

    FontManager::Instance().ChangeLanguage(SystemLanguage::Russian);
    EXPECT_THAT(TakeErrors(), ElementsAre("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. Russian"));
    FontManager::Instance().ChangeLanguage(SystemLanguage::English);
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    // Checked after both calls: neither the refused language nor the one already in force counts
    // as a choice by the player.
    EXPECT_FALSE(Engine::Prefs::HasKey("qz_cl"));
}

TEST_F(FontManagerTest, AMissingFinishKeepsTheLabelsOwnButChangesTheFont)
{
    // The key "glossy" leads to no finish, while the label brings "outline_ink" itself. The
    // missing finish must not hold back the font.
    LoadCanvas(R"({"name": "Title", "components": {"CanvasRect": {"size": [600, 80]},
        "Label": {"text": "日本", "material": "outline_ink"}, "FontChangeListener": {"_materialKey": "glossy"}}})");
    FontManager::Instance().ChangeLanguage(SystemLanguage::Japanese);
    EXPECT_TRUE(DrawsHanFrom(LabelAt("Ui/Title"), "japanese"));
    EXPECT_EQ(LabelAt("Ui/Title").Material(), MaterialNamed("outline_ink"));
}

namespace
{

/// Settings of its own, with German listed but given no font data.
class FontManagerWithoutGermanTest : public LocalizeTest
{
protected:
    void SetUp() override
    {
        LocalizeTest::SetUp();
        // The prefix and the language's name make up the file name, so English finds
        // "Test_English" while German, though listed as supported, has no "Test_German" to load.
        assets.Write("settings/FontManagerSettings.json", R"({"_fontDataPrefix": "Test_",
            "_supportedLanguageInfos": [{"Language": "English", "Code": "en"}, {"Language": "German", "Code": "de"}]})");
        assets.Write("settings/Fonts/Test_English.json", R"({"_FontAsset": "default", "_language": "English",
            "_materialDataList": [{"Key": "outline_teal", "Material": "outline_teal"}]})");
    }
};

} // namespace

TEST_F(FontManagerWithoutGermanTest, FallsBackToEnglishWhenALanguageHasNoFontData)
{
    // The saved game has chosen German, number 15. The fallback also overwrites that number with
    // 10 for English, as checked below.
    savedPrefs.entries = {{"qz_l", 15}, {"qz_cl", 1}};
    LoadCanvas(LabelNamed("Title", R"(, "FontChangeListener": {"_materialKey": "outline_teal"})"));
    EXPECT_THAT(TakeErrors(), ElementsAre("[FontManager] 해당 언어를 지원하지 않습니다. 영어를 사용하도록 합니다. "
                                          "언어: German"));
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    EXPECT_EQ(Engine::Prefs::GetInt("qz_l"), 10);
    EXPECT_FALSE(LabelAt("Ui/Title").Material()) << "back in English, the label keeps what it was given";
}

namespace
{

/// No settings and no font data at all.
class FontManagerWithoutSettingsTest : public LocalizeTest
{
protected:
    void SetUp() override
    {
        LocalizeTest::SetUp();
        // An array where the settings object belongs, so the file is there but gives no settings.
        assets.Write("settings/FontManagerSettings.json", "[]");
    }
};

} // namespace

TEST_F(FontManagerWithoutSettingsTest, OffersEnglishAloneAndTheGameGoesOn)
{
    LoadCanvas(LabelNamed("Title", R"(, "FontChangeListener": {})"));
    FontManager& manager = FontManager::Instance();
    EXPECT_TRUE(manager.IsInited());
    // Takes the errors of the start away, so the check after ChangeLanguage() sees just the new
    // one.
    const std::vector<std::string> errors = TakeErrors();
    ASSERT_EQ(errors.size(), 2u);
    EXPECT_THAT(errors[1], HasSubstr("FontManagerSettings 파일을 로드하지 못했습니다."));

    // With no settings to list it, Korean is refused just as an unsupported language is, and the
    // game stays in English.
    manager.ChangeLanguage(SystemLanguage::Korean);
    EXPECT_THAT(TakeErrors(), ElementsAre("[FontManager.ChangeLanguage] 지원하지 않는 언어 입니다. Korean"));
    EXPECT_EQ(App::Language(), SystemLanguage::English);
}
