/*
 * Checks how the app's language is read from the preferences, kept for the run and stored when the
 * player chooses one. "qz_l" holds the language's number and "qz_cl" whether a choice was made.
 * The number is read on the first call of Language(), so a test must set it before that call.
 */
#include "engine/device/prefs.h"
#include "framework/core/app.h"
#include "tests/support/world_test.h"

using Engine::Prefs;
using Engine::SystemLanguage;
using Quillet::Core::App;

namespace
{

using AppLanguageTest = WorldTest;

} // namespace

TEST_F(AppLanguageTest, IsEnglishUntilOneIsChosen)
{
    EXPECT_EQ(App::Language(), SystemLanguage::English);
    EXPECT_FALSE(App::IsChangedLanguage());
    EXPECT_FALSE(Prefs::HasKey("qz_l"));
}

TEST_F(AppLanguageTest, ReadsTheStoredNumberAndTakesEnglishForAnUnknownOne)
{
    Prefs::SetInt("qz_l", 23);
    EXPECT_EQ(App::Language(), SystemLanguage::Korean);
    Prefs::SetInt("qz_l", 99);
    EXPECT_EQ(App::Language(), SystemLanguage::Korean) << "read once a run";
}

TEST_F(AppLanguageTest, TakesEnglishForANumberOutsideTheTable)
{
    // The last number of the table stands for no language, whose texts would all show their keys.
    for (const int stored : {43, static_cast<int>(SystemLanguage::Unknown), -1})
    {
        // Without a new start the language taken in the round before would still be in force, and
        // the stored number would not be looked at.
        Restart();
        Prefs::SetInt("qz_l", stored);
        EXPECT_EQ(App::Language(), SystemLanguage::English) << stored;
        Prefs::SetInt("qz_l", static_cast<int>(SystemLanguage::Korean));
        EXPECT_EQ(App::Language(), SystemLanguage::English) << "the English taken stays for the run, " << stored;
    }
}

TEST_F(AppLanguageTest, StoresAChoiceAndThatOneWasMade)
{
    App::SetLanguage(SystemLanguage::English);
    EXPECT_FALSE(Prefs::HasKey("qz_cl")) << "the current language is no change";

    App::SetLanguage(SystemLanguage::French);
    EXPECT_EQ(App::Language(), SystemLanguage::French);
    EXPECT_EQ(Prefs::GetInt("qz_l"), 14);
    EXPECT_EQ(Prefs::GetInt("qz_cl"), 1);
    EXPECT_TRUE(App::IsChangedLanguage());

    // Clearing the mark stores a 0 and does not remove the key.
    App::SetIsChangedLanguage(false);
    EXPECT_EQ(Prefs::GetInt("qz_cl"), 0);
}
