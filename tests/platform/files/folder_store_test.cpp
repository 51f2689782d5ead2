/*
 * Checks writing, reading, renaming and deleting through Files, once with a FolderStore on disk
 * and once with no store set, when the files live in memory. Configure chooses between the two
 * while a world is being built, so a test that changes isOnDisk has to call Restart before the
 * change counts. The tests then compare what Files answers with what really lies under the
 * temporary folder.
 */
#include "engine/device/files.h"
#include "platform/files/folder_store.h"
#include "tests/support/world_test.h"

#include <sys/resource.h>

#include <csignal>

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class FolderStoreTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.fileStore = isOnDisk ? &store : nullptr; }

    // Paths are relative to home, so a stored file shows as data/profile. Folders are left out,
    // and the order is the iterator's, so callers compare lists of one name at most.
    std::vector<std::string> FilesAtHome() const
    {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(home.Path()))
            if (entry.is_regular_file())
                names.push_back(entry.path().lexically_relative(home.Path()));
        return names;
    }

    bool isOnDisk = true;
    TempFolder home;
    // Lies one level below home, so that a file which climbs out of the store still lands where
    // FilesAtHome sees it.
    Platform::FolderStore store{home.Path() / "data"};
};

TEST_F(FolderStoreTest, WritesReplacesAndDeletesAlikeOnDiskAndInMemory)
{
    const std::string picture = "\x89PNG\0\r\n"s + std::string(50'000, 'x');
    for (const bool onDisk : {true, false})
    {
        isOnDisk = onDisk;
        Restart();
        EXPECT_FALSE(Files::Exists("shots/cafe..png"));
        EXPECT_FALSE(Files::Read("shots/cafe..png"));

        // From long to short to empty, so that a remnant of the former content would show. The two
        // dots inside the name must not count as a step upwards.
        for (const std::string& content : {picture, "short"s, ""s})
        {
            EXPECT_TRUE(Files::Write("shots/cafe..png", content));
            EXPECT_TRUE(Files::Exists("shots/cafe..png"));
            EXPECT_EQ(Files::Read("./shots//cafe..png").content, content);
        }
        EXPECT_TRUE(Files::Delete("shots/cafe..png"));
        // Deleting what is already gone succeeds as well.
        EXPECT_TRUE(Files::Delete("shots/cafe..png"));
        EXPECT_THAT(FilesAtHome(), testing::IsEmpty());
    }
}

TEST_F(FolderStoreTest, ARenameNeverReplacesAFileAlikeOnDiskAndInMemory)
{
    for (const bool onDisk : {true, false})
    {
        isOnDisk = onDisk;
        Restart();
        ASSERT_TRUE(Files::Write("profile", "old"));
        ASSERT_TRUE(Files::Write("profile.damaged", "older"));
        EXPECT_FALSE(Files::Rename("profile", "profile.damaged"));
        EXPECT_EQ(Files::Read("profile").content, "old");
        EXPECT_EQ(Files::Read("profile.damaged").content, "older");

        // Nothing has made the folder "kept" in this world, so the rename has to.
        EXPECT_TRUE(Files::Rename("profile", "kept/profile.damaged.2"));
        EXPECT_FALSE(Files::Exists("profile"));
        EXPECT_EQ(Files::Read("kept/profile.damaged.2").content, "old");
        EXPECT_FALSE(Files::Rename("profile", "profile.3")) << "there is nothing to move";
        EXPECT_FALSE(Files::Rename("profile.damaged", "../profile"));
        EXPECT_THAT(TakeErrors(), testing::SizeIs(1)) << "only a name that leads out is an error of the files";
        EXPECT_TRUE(Files::Delete("profile.damaged"));
        EXPECT_TRUE(Files::Delete("kept/profile.damaged.2"));
    }
}

TEST_F(FolderStoreTest, ANameThatLeadsOutIsRefused)
{
    home.Write("secret", "mine");
    // The s suffix keeps the null byte inside its name; a plain literal would end there and repeat
    // the bare "..".
    for (const std::string& name :
         {"../secret"s, "a/../../secret"s, (home.Path() / "secret").string(), "..\0/a"s, ".."s, "."s, ""s})
    {
        EXPECT_FALSE(Files::Exists(name)) << name;
        EXPECT_FALSE(Files::Read(name)) << name;
        EXPECT_FALSE(Files::Write(name, "theirs")) << name;
        EXPECT_FALSE(Files::Delete(name)) << name;
        // One error for each of the four calls, and taking them leaves none for the next name.
        EXPECT_EQ(TakeErrors().size(), 4) << name;
    }
    EXPECT_THAT(FilesAtHome(), ElementsAre("secret"));
}

TEST_F(FolderStoreTest, AWriteThatIsCutShortFailsAndLeavesTheOldFile)
{
    ASSERT_TRUE(Files::Write("profile", "old"));

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    const rlimit tight{10, usual.rlim_max};
    // Growing a file past the limit raises this signal, which would end the process. Once it is
    // ignored, the write returns an error instead.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tight);
    const FileResult result = Files::Write("profile", std::string(100, 'n'));
    // Lifted before the checks, so that nothing they write is cut short. The hard limit was never
    // lowered, which is why the soft one may rise again.
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_THAT(result.error, HasSubstr("profile"));
    EXPECT_EQ(Files::Read("profile").content, "old");
    // A half-written file under another name would be listed here too.
    EXPECT_THAT(FilesAtHome(), ElementsAre("data/profile"));
}

} // namespace
