/*
 * Checks the tie between a label and a text key: Localize() fills the label at once, and a later
 * language change fills it again from the same key and arguments. The tie holds until other code
 * sets the text or the label is destroyed. The texts come from the small table that the base
 * fixture loads with the canvas.
 */
#include "engine/scene/scene.h"
#include "framework/localize/font_manager.h"
#include "framework/localize/locale_helper.h"
#include "tests/framework/localize/localize_test.h"

#include <array>

using Engine::SystemLanguage;
using Quillet::Localize::FontManager;
using Quillet::Localize::LocaleHelper;
using Quillet::Util::FormatArg;

namespace
{

class LocaleHelperTest : public LocalizeTest
{
protected:
    void SetUp() override
    {
        LocalizeTest::SetUp();
        LoadCanvas(LabelNamed("Caption") + "," + LabelNamed("Timer") + "," + LabelNamed("Name"));
    }

    static void ChangeTo(SystemLanguage language) { FontManager::Instance().ChangeLanguage(language); }
};

} // namespace

TEST_F(LocaleHelperTest, ABoundLabelFollowsItsLatestKeyThroughALanguageChange)
{
    Engine::Label& caption = LabelAt("Ui/Caption");
    LocaleHelper::Localize(caption, "Sell_Coffee");
    EXPECT_EQ(caption.Text(), "Sell coffee");
    // The second key replaces the first; if both stayed bound, the change could bring back the
    // coffee text.
    LocaleHelper::Localize(caption, "Clean_Table");
    EXPECT_EQ(caption.Text(), "Clean the table");

    ChangeTo(SystemLanguage::Japanese);
    EXPECT_EQ(caption.Text(), "テーブルを片付けよう");
}

TEST_F(LocaleHelperTest, FillsTheArgumentsAgainInTheNewLanguage)
{
    const std::array<FormatArg, 1> three{int64_t{3}};
    const std::array<FormatArg, 1> five{int64_t{5}};
    Engine::Label& timer = LabelAt("Ui/Timer");
    LocaleHelper::Localize(timer, "Boost_Timer", three);
    // The same key with another argument: after the change "{0}分" must be filled with the latest
    // value, 5, and not with 3.
    LocaleHelper::Localize(timer, "Boost_Timer", five);
    EXPECT_EQ(timer.Text(), "5 min");
    ChangeTo(SystemLanguage::Japanese);
    EXPECT_EQ(timer.Text(), "5分");
}

TEST_F(LocaleHelperTest, LeavesATextSetLaterAlone)
{
    Engine::Label& name = LabelAt("Ui/Name");
    LocaleHelper::Localize(name, "Sell_Coffee");
    // This text differs from what the key gave, so the change must not write over it.
    name.SetText("57 / 100");
    ChangeTo(SystemLanguage::Japanese);
    EXPECT_EQ(name.Text(), "57 / 100");

    // Bound again, it follows the language once more.
    LocaleHelper::Localize(name, "Clean_Table");
    // The label was bound while Japanese was shown, so the English text proves that the new tie
    // works.
    ChangeTo(SystemLanguage::English);
    EXPECT_EQ(name.Text(), "Clean the table");
}

TEST_F(LocaleHelperTest, ForgetsDestroyedLabelsAndRefusesAnEmptyKey)
{
    LocaleHelper::Localize(LabelAt("Ui/Caption"), "Sell_Coffee");
    LocaleHelper::Localize(LabelAt("Ui/Timer"), "Clean_Table");
    Engine::Scene::Find("Ui/Caption")->Destroy();
    Step();
    ChangeTo(SystemLanguage::Japanese);
    EXPECT_EQ(LabelAt("Ui/Timer").Text(), "テーブルを片付けよう");

    LocaleHelper::Localize(LabelAt("Ui/Timer"), "");
    // A null label and an empty key are both passed over, and Timer keeps the text it had.
    LocaleHelper::Localize(nullptr, "Sell_Coffee");
    EXPECT_EQ(LabelAt("Ui/Timer").Text(), "テーブルを片付けよう");
}
