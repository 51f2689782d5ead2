/*
 * Looks up display texts by key through ExtensionMethod, which picks the column of the current
 * language from the Locale rows parsed in SetUp. The language comes from a stored preference, and
 * the lookup falls back to the key when there is no row or no column for that language.
 */
#include "engine/device/prefs.h"
#include "framework/statics/data_base.h"
#include "framework/statics/extension_method.h"
#include "framework/statics/locale.h"
#include "tests/support/world_test.h"

#include <array>

using Quillet::Statics::DataBase;
using Quillet::Statics::ExtensionMethod;
using Quillet::Util::FormatArg;

namespace
{

class ExtensionMethodTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        // In a raw string the two backslashes reach the JSON parser, which leaves a backslash and
        // the letter n in the row. The lookup has to turn that pair into a real line break.
        DataBase::Parse<Quillet::Statics::Locale>(R"([{"key": "text"},
            {"key": "Welcome", "en": "Welcome\\nback", "ko": "다시 오셨네요", "es": "Hola"},
            {"key": "Boost_Timer", "en": "{0} min", "ja": "{0}分"}])");
    }

    /// The language is read from the preferences once a run, so each test sets it before the first text.
    static void SetLanguage(Engine::SystemLanguage language)
    {
        Engine::Prefs::SetInt("qz_l", static_cast<int>(language));
    }
};

} // namespace

TEST_F(ExtensionMethodTest, GivesTheTextInTheCurrentLanguageWithItsLineBreaks)
{
    // No language is stored here, and the text comes from the English column.
    EXPECT_EQ(ExtensionMethod::Locale("Welcome"), "Welcome\nback");
    EXPECT_EQ(ExtensionMethod::Locale(""), "");
    EXPECT_EQ(ExtensionMethod::Locale("Unknown"), "Unknown");

    const std::array<FormatArg, 1> minutes{int64_t{3}};
    EXPECT_EQ(ExtensionMethod::Locale("Boost_Timer", minutes), "3 min");
}

TEST_F(ExtensionMethodTest, TakesTheColumnOfTheStoredLanguage)
{
    SetLanguage(Engine::SystemLanguage::Korean);
    EXPECT_EQ(ExtensionMethod::Locale("Welcome"), "다시 오셨네요");
    EXPECT_EQ(ExtensionMethod::Locale("Boost_Timer"), "") << "a column that the row lacks is empty";
}

TEST_F(ExtensionMethodTest, ShowsTheKeyInALanguageWithoutAColumn)
{
    SetLanguage(Engine::SystemLanguage::Russian);
    EXPECT_EQ(ExtensionMethod::Locale("Welcome"), "Welcome");
    const std::array<FormatArg, 1> minutes{int64_t{3}};
    // The fallback key comes back as it is, with the arguments unused.
    EXPECT_EQ(ExtensionMethod::Locale("Boost_Timer", minutes), "Boost_Timer");
}
