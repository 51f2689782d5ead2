#include "engine/device/prefs.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/world_test.h"

#include <bit>
#include <fstream>

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class SqliteStoreTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.prefsStore = &store; }

    std::string FileContent() const
    {
        std::ostringstream content;
        content << std::ifstream(file, std::ios::binary).rdbuf();
        return content.str();
    }

    TempFolder home;
    std::filesystem::path file = home.Path() / "new/data/prefs.db";
    Platform::SqliteStore store{file.parent_path()};
};

TEST_F(SqliteStoreTest, ValuesAndTheirTypesSurviveARestart)
{
    Prefs::SetInt("gone", 1);
    Restart();
    Prefs::DeleteAll();
    Prefs::SetInt("one", 1);
    Prefs::SetInt("lowest", INT32_MIN);
    Prefs::SetBool("yes", true);
    Prefs::SetFloat("whole", 1);
    Prefs::SetText("digits", "007");
    Prefs::SetText("", "");
    Prefs::SetText("');\0DROP TABLE prefs"s, "a\0b\xff'"s);
    const PrefEntries before = Prefs::All();

    Restart();
    EXPECT_EQ(Prefs::All(), before);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(SqliteStoreTest, FloatsKeepTheirBits)
{
    for (const uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x3dcccccdu, 0xff800000u, 0x7fc12345u})
    {
        Prefs::SetFloat("progress", std::bit_cast<float>(bits));
        Restart();
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("progress", 9)), bits);
    }
}

TEST_F(SqliteStoreTest, ABadRowCostsOnlyItself)
{
    store.Write({.entries = {{"Money", 5}}});
    Platform::SqliteDatabase(file).Execute(
        "INSERT INTO prefs VALUES ('huge', 'int', 99999999999), ('word', 'int', 'x'),"
        "('none', 'text', NULL), ('short', 'float', x'00'), ('odd', 'date', 1)");
    EXPECT_EQ(store.Load(), (PrefEntries{{"Money", 5}}));
}

TEST_F(SqliteStoreTest, AWriteThatFailsHalfWayChangesNothing)
{
    store.Write({.entries = {{"Money", 5}}});
    Platform::SqliteDatabase(file).Execute(
        "CREATE TRIGGER fail BEFORE INSERT ON prefs WHEN new.key = 'Stage' BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_ANY_THROW(store.Write({.deletesAll = true, .entries = {{"Money", 0}, {"Stage", 1}}}));
    EXPECT_EQ(store.Load(), (PrefEntries{{"Money", 5}}));
}

TEST_F(SqliteStoreTest, AnUnreadableFileIsLeftAloneAndTheGameRunsFromMemory)
{
    store.Write({.entries = {{"Money", 5}}});
    const std::string good = FileContent();
    for (const std::string& damaged : {"not a database, but somebody's save"s, good.substr(0, good.size() - 100)})
    {
        home.Write(file, damaged);
        Restart();
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("prefs.db")));

        Prefs::SetInt("Money", 9);
        Step();
        world->Quit();
        EXPECT_EQ(Prefs::GetInt("Money"), 9);
        EXPECT_EQ(FileContent(), damaged);
    }
}

} // namespace
