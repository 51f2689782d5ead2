/*
 * Checks that a locale string maps to the right language and that the data folder is derived from
 * the environment.
 */
#include "platform/system/machine.h"

#include <gtest/gtest.h>

using enum Engine::SystemLanguage;

TEST(MachineTest, TheLanguageComesFromTheLocale)
{
    // The region decides between the two Chinese scripts, and "kok_IN" must not pass for "ko" on
    // its first two letters.
    const std::pair<const char*, Engine::SystemLanguage> cases[] = {
        {"ja_JP.UTF-8", Japanese},    {"pt_BR", Portuguese}, {"de", German},      {"zh_HK.UTF-8", ChineseTraditional},
        {"zh_CN", ChineseSimplified}, {"C.UTF-8", English},  {"kok_IN", Unknown}, {"", Unknown},
    };
    for (const auto& [locale, language] : cases)
        EXPECT_EQ(Platform::LanguageOfLocale(locale), language) << locale;
}

TEST(MachineTest, TheDataFolderFollowsXdg)
{
    // The final 1 overwrites inherited values, so the result does not depend on who runs the test.
    setenv("HOME", "/home/barista", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(Platform::DefaultDataFolder(), "/data/tablehop");
    // A variable that is set but empty counts as unset, so the path falls back to HOME.
    setenv("XDG_DATA_HOME", "", 1);
    EXPECT_EQ(Platform::DefaultDataFolder(), "/home/barista/.local/share/tablehop");
}
