#include "engine/device/wall_clock.h"
#include "engine/world.h"
#include "framework/core/app.h"
#include "framework/localize/font_manager.h"
#include "platform/store/sqlite_store.h"
#include "platform/system/build_facts.h"
#include "tests/support/temp_folder.h"

#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <variant>

using Engine::SystemLanguage;

namespace
{

/// One start of the game on a device in `device`'s language, in a process of its own as a real start is, with its
/// saved data in `data`. Gives the language that the start settled on.
SystemLanguage StartOn(SystemLanguage device, const TempFolder& data)
{
    const pid_t child = fork();
    if (child == 0)
    {
        int language = 255;
        try
        {
            Platform::SqliteStore store(data.Path());
            const Engine::ManualClock clock{Engine::LocalTime()};
            Engine::WorldSetup setup{.clock = clock, .prefsStore = &store};
            setup.facts.language = device;
            setup.assetFolders = {Platform::BuildFacts::Assets(), Platform::BuildFacts::BuiltAssets()};
            Engine::World world(std::move(setup));
            Quillet::Localize::FontManager::Instance();
            language = static_cast<int>(Quillet::Core::App::Language());
            world.Quit();
        }
        catch (const std::exception& failure)
        {
            std::fprintf(stderr, "%s\n", failure.what());
        }
        _exit(language);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return static_cast<SystemLanguage>(WIFEXITED(status) ? WEXITSTATUS(status) : 255);
}

/// An integer preference as the store keeps it between runs; -1 when there is none.
int Stored(const TempFolder& data, const std::string& key)
{
    Platform::SqliteStore store(data.Path());
    const Engine::PrefEntries entries = store.Load();
    const auto found = entries.find(key);
    return found == entries.end() ? -1 : std::get<int32_t>(found->second);
}

} // namespace

TEST(FirstLanguage, ADeviceInASupportedLanguageSetsItOnTheFirstStartOnly)
{
    const TempFolder data;
    EXPECT_EQ(StartOn(SystemLanguage::Japanese, data), SystemLanguage::Japanese);
    EXPECT_EQ(Stored(data, "qz_l"), 22);
    EXPECT_EQ(Stored(data, "qz_cl"), 1);

    EXPECT_EQ(StartOn(SystemLanguage::Korean, data), SystemLanguage::Japanese);
    EXPECT_EQ(Stored(data, "qz_l"), 22);
}

TEST(FirstLanguage, ADeviceInAnotherLanguageGetsEnglishAndIsAskedAgainNextTime)
{
    const TempFolder data;
    EXPECT_EQ(StartOn(SystemLanguage::Russian, data), SystemLanguage::English);
    EXPECT_NE(Stored(data, "qz_cl"), 1);

    EXPECT_EQ(StartOn(SystemLanguage::German, data), SystemLanguage::German);
    EXPECT_EQ(Stored(data, "qz_l"), 15);
    EXPECT_EQ(Stored(data, "qz_cl"), 1);
}
