/*
 * Checks how the preferences survive in an SQLite file through restarts, bad rows, damage, blocked
 * writes and a killed process. Most tests go through Prefs, where Restart stands for a clean quit
 * and a new start that reads the file again. Others call the store directly, or open the same file
 * a second time to plant rows and triggers. Prefs saves on a thread of its own, so a test has to
 * Flush, Restart or Await before it looks at the file. The last test needs no world and runs the
 * store in child processes.
 */
#include "engine/device/prefs.h"
#include "platform/store/sqlite_database.h"
#include "platform/store/sqlite_store.h"
#include "tests/support/world_test.h"

#include <linux/capability.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <bit>
#include <csignal>
#include <fstream>
#include <random>
#include <thread>

using namespace Engine;
using namespace std::string_literals;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

namespace fs = std::filesystem;

// Read as binary, so null bytes and line ends stay as they are. A file that cannot be opened gives
// an empty string.
std::string ContentOf(const fs::path& file)
{
    std::ostringstream content;
    content << std::ifstream(file, std::ios::binary).rdbuf();
    return content.str();
}

/// Makes the permissions of files hold even for root, in this thread and in those that it starts from now on.
void DropOverride()
{
    // Version 3 spreads the capabilities over two words of 32 bits, hence the array of two below.
    // A pid of 0 means the calling thread.
    __user_cap_header_struct header{.version = _LINUX_CAPABILITY_VERSION_3, .pid = 0};
    std::array<__user_cap_data_struct, 2> data{};
    syscall(SYS_capget, &header, data.data());
    // The word is the number divided by 32 and the bit is the remainder. Both capabilities, 1 and
    // 2, are in the first word. Only the effective set changes.
    for (const int capability : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH})
        data[capability / 32].effective &= ~(1u << (capability % 32));
    syscall(SYS_capset, &header, data.data());
}

/// What blocks the store's writes for as long as it lives.
using Blocker = std::function<std::shared_ptr<void>(const fs::path& folder)>;

std::shared_ptr<void> MakeReadOnly(const fs::path& folder)
{
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec);
    // A shared_ptr made from null and a deleter still calls the deleter when its last owner goes,
    // and that gives the permissions back.
    return {nullptr, [folder](void*) { fs::permissions(folder, fs::perms::owner_all); }};
}

/// No file may grow past what the store is now, as on a disk that is full.
std::shared_ptr<void> FillTheDisk(const fs::path& folder)
{
    // Without this, the signal for a file that grows too large would end the process instead of
    // letting the write fail.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    const rlimit before = limit;
    // Holds for each file that this process writes. Pages inside the present size can still be
    // overwritten, so a test has to save something larger to meet the limit. The hard limit stays,
    // which allows the soft one to be raised again.
    limit.rlim_cur = fs::file_size(folder / "prefs.db");
    setrlimit(RLIMIT_FSIZE, &limit);
    return {nullptr, [before](void*) { setrlimit(RLIMIT_FSIZE, &before); }};
}

class SqliteStoreTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.prefsStore = &store; }

    std::string FileContent() const { return ContentOf(file); }

    /// Steps until `isDone` gives true, or fails after a few seconds.
    template <class Condition>
    void Await(Condition isDone)
    {
        bool isMet = isDone();
        // At most 500 waits of 10 milliseconds, about five seconds. A condition that holds at the
        // start costs no frame.
        for (int frame = 0; frame < 500 && !isMet; ++frame)
        {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            Step();
            isMet = isDone();
        }
        EXPECT_TRUE(isMet);
    }

    /// What another game would find in the store now. On a loaded machine the store's own commit can keep
    /// this second reader waiting past its busy timeout, so a busy file is read again.
    PrefEntries Stored() const
    {
        for (int attempt = 1;; ++attempt)
        {
            try
            {
                return Platform::SqliteStore(file.parent_path()).Load();
            }
            catch (const Platform::SqliteError& error)
            {
                // Only a busy file is tried again. Other errors, and the tenth busy answer, go on
                // to the test.
                if (error.Code() != SQLITE_BUSY || attempt == 10)
                    throw;
            }
        }
    }

    TempFolder home;
    // Neither of the two folders exists at first, so the store has to make them. `store` is built
    // from this path and must stay declared after it.
    std::filesystem::path file = home.Path() / "new/data/prefs.db";
    Platform::SqliteStore store{file.parent_path()};
};

TEST_F(SqliteStoreTest, ValuesAndTheirTypesSurviveARestart)
{
    Prefs::SetInt("gone", 1);
    // Brings "gone" into the file, so that DeleteAll has to remove it there and not just from
    // memory.
    Restart();
    Prefs::DeleteAll();
    Prefs::SetInt("one", 1);
    Prefs::SetInt("lowest", INT32_MIN);
    Prefs::SetBool("yes", true);
    // A whole float must not come back as an int, nor the digits below as a number.
    Prefs::SetFloat("whole", 1);
    Prefs::SetText("digits", "007");
    Prefs::SetText("", "");
    // Quotes, null bytes and a byte that is not valid UTF-8, in a key that would end the statement
    // if it were pasted into the SQL.
    Prefs::SetText("');\0DROP TABLE prefs"s, "a\0b\xff'"s);
    const PrefEntries before = Prefs::All();

    Restart();
    EXPECT_EQ(Prefs::All(), before);
    EXPECT_FALSE(Prefs::HasKey("gone"));
}

TEST_F(SqliteStoreTest, FloatsKeepTheirBits)
{
    // Zero, minus zero, the smallest float above zero, 0.1, minus infinity and a NaN with a
    // payload.
    for (const uint32_t bits : {0x00000000u, 0x80000000u, 0x00000001u, 0x3dcccccdu, 0xff800000u, 0x7fc12345u})
    {
        Prefs::SetFloat("progress", std::bit_cast<float>(bits));
        Restart();
        // Compared as bits, because a NaN never equals itself and minus zero equals zero. The
        // fallback of 9 has none of these patterns, so a lost value is noticed.
        EXPECT_EQ(std::bit_cast<uint32_t>(Prefs::GetFloat("progress", 9)), bits);
    }
}

TEST_F(SqliteStoreTest, ABadRowCostsOnlyItself)
{
    store.Write({.entries = {{"Money", 5}}});
    // A number too large for 32 bits, text in place of an int, NULL, a float of a single byte and
    // an unknown type. Load has to pass over each of them and keep Money.
    Platform::SqliteDatabase(file).Execute(
        "INSERT INTO prefs VALUES ('huge', 'int', 99999999999), ('word', 'int', 'x'),"
        "('none', 'text', NULL), ('short', 'float', x'00'), ('odd', 'date', 1)");
    EXPECT_EQ(store.Load(), (PrefEntries{{"Money", 5}}));
}

TEST_F(SqliteStoreTest, AWriteThatFailsHalfWayChangesNothing)
{
    store.Write({.entries = {{"Money", 5}}});
    // RAISE(FAIL) stops the statement but keeps the changes made before it. Only a rollback of the
    // whole batch can bring back the 5, which the batch also deletes.
    Platform::SqliteDatabase(file).Execute(
        "CREATE TRIGGER fail BEFORE INSERT ON prefs WHEN new.key = 'Stage' BEGIN SELECT RAISE(FAIL, 'full'); END");
    EXPECT_ANY_THROW(store.Write({.deletesAll = true, .entries = {{"Money", 0}, {"Stage", 1}}}));
    EXPECT_EQ(store.Load(), (PrefEntries{{"Money", 5}}));
}

TEST_F(SqliteStoreTest, ADamagedStoreIsSetAsideAndTheGameGoesOnFromItsLastGoodCopy)
{
    Prefs::SetInt("Money", 5);
    // A clean quit keeps the copy.
    Restart();
    // Flushed to the store but not yet in the copy, which still holds the 5 of the last clean
    // quit.
    Prefs::SetInt("Money", 7);
    Prefs::Instance().Flush();
    const std::string good = FileContent();

    int round = 0;
    // One content that is no database at all, and one that begins properly but lacks its last 100
    // bytes.
    for (const std::string& damaged : {"not a database, but somebody's save"s, good.substr(0, good.size() - 100)})
    {
        // Damaged under the running game, whose quit then leaves the copy as it was.
        home.Write(file, damaged);
        Restart();
        // The second round must not overwrite the file set aside in the first, so it gets a
        // number.
        const fs::path aside = file.parent_path() / (++round == 1 ? "prefs.damaged.db" : "prefs.damaged.2.db");
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(aside.string())));
        EXPECT_EQ(ContentOf(aside), damaged);
        // 5 in the second round as well: the 6 saved in between was only flushed, and the quit
        // over a damaged store did not touch the copy.
        EXPECT_EQ(Prefs::GetInt("Money"), 5);
        Prefs::SetInt("Money", 6);
        Prefs::Instance().Flush();
    }
    EXPECT_EQ(ContentOf(file.parent_path() / "prefs.damaged.db"), "not a database, but somebody's save");

    Restart();
    EXPECT_EQ(Prefs::GetInt("Money"), 6);
}

TEST_F(SqliteStoreTest, WithoutAGoodCopyADamagedStoreIsSetAsideAndTheGameStartsAnew)
{
    const fs::path copy = file.parent_path() / "prefs.copy.db";
    for (const bool hasCopy : {false, true})
    {
        SCOPED_TRACE(hasCopy);
        // The old world has to quit before the folder is emptied, or its quit would meet the
        // damaged files laid out below.
        world.reset();
        fs::remove_all(file.parent_path());
        home.Write(file, "damaged");
        if (hasCopy)
            home.Write(copy, "damaged too");
        Restart();
        std::vector<std::string> errors = TakeErrors();
        // One error for the store and another for the copy, if there is one. It is an ASSERT
        // because the elements are read next.
        ASSERT_EQ(errors.size(), hasCopy ? 2 : 1);
        EXPECT_THAT(errors[0], HasSubstr("prefs.damaged.db"));
        if (hasCopy)
        {
            EXPECT_THAT(errors[1], HasSubstr("prefs.copy.damaged.db"));
            EXPECT_TRUE(Prefs::All().empty());
            EXPECT_EQ(ContentOf(file.parent_path() / "prefs.damaged.db"), "damaged");
            EXPECT_EQ(ContentOf(file.parent_path() / "prefs.copy.damaged.db"), "damaged too");
        }

        // After the new start, saving has to work again and outlast a restart.
        Prefs::SetInt("Money", 3);
        Restart();
        EXPECT_EQ(Prefs::GetInt("Money"), 3);
    }
}

TEST_F(SqliteStoreTest, TheCopyIsRefreshedNowAndThenWhilePlayGoesOn)
{
    const TempFolder other;
    // With no time to wait between copies, each write is due to refresh the copy. The second one's
    // 8 must therefore be found after the damage, not the 5.
    Platform::SqliteStore often(other.Path(), std::chrono::seconds(0));
    often.Write({.entries = {{"Money", 5}}});
    often.Write({.entries = {{"Money", 8}}});
    other.Write("prefs.db", "damaged");
    EXPECT_EQ(often.Load(), (PrefEntries{{"Money", 8}}));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("damaged")));
}

TEST_F(SqliteStoreTest, AFolderThatTakesNoWritesKeepsTheEarlierSaveAndSavingResumesAfter)
{
    // The writer's thread is started after it.
    DropOverride();
    Restart();
    for (const auto& [name, block] : {std::pair<std::string, Blocker>{"full", FillTheDisk},
                                      std::pair<std::string, Blocker>{"read-only", MakeReadOnly}})
    {
        SCOPED_TRACE(name);
        Prefs::SetInt("Money", 5);
        // The 5 has to be in the file before the block begins. It is the earlier save that must
        // survive, and FillTheDisk takes the size of the file as its limit.
        Prefs::Instance().Flush();
        std::shared_ptr<void> blocked = block(file.parent_path());

        Prefs::SetInt("Money", 6);
        // Too long for the present size of the file, so the save has to make it grow.
        Prefs::SetText("Stage", std::string(100000, 'x'));
        std::vector<std::string> errors;
        // TakeErrors empties the list, so the condition keeps what it took for the check below.
        Await([&] { return !(errors = TakeErrors()).empty(); });
        EXPECT_THAT(errors, ElementsAre(HasSubstr("cannot be saved")));
        EXPECT_EQ(Prefs::GetInt("Money"), 6);
        // Neither half of the failed save is in the file, while the game goes on with the new
        // values in memory.
        EXPECT_EQ(Stored(), (PrefEntries{{"Money", 5}}));

        // Ends the block. Nothing is set again, so the values can only arrive if the failed save
        // is tried once more.
        blocked.reset();
        Await([&] { return Stored().contains("Stage"); });
        Restart();
        EXPECT_EQ(Prefs::GetInt("Money"), 6);
        EXPECT_EQ(Prefs::GetText("Stage").size(), 100000);
        // Leaves no Stage behind, which the next round would otherwise find among the stored
        // values.
        Prefs::DeleteAll();
    }
}

TEST(SqliteStoreKillTest, AStoreKilledAtAnyMomentHoldsOneWholeBatchNoOlderThanTheLastStored)
{
    constexpr int kKeys = 20;
    const TempFolder data;
    std::mt19937 random(3);
    std::uniform_int_distribution<int> aliveMicros(0, 40000);
    // Once a batch has been reported as stored, an empty store in a later round is a loss. Before
    // that, the child may have been killed too early to store one.
    bool isEverStored = false;
    for (int round = 0; round < 20; ++round)
    {
        int stored[2] = {};
        ASSERT_EQ(pipe(stored), 0);
        const pid_t writer = fork();
        if (writer == 0)
        {
            close(stored[0]);
            Platform::SqliteStore store(data.Path());
            for (int32_t batch = 0;; ++batch)
            {
                PrefsBatch next;
                // The 20 keys of a batch share one value, such as 300012 for batch 12 of round 3.
                // Differing values would therefore betray a mixture of batches.
                for (int key = 0; key < kKeys; ++key)
                    next.entries.emplace(fmt::format("k{}", key), round * 100000 + batch);
                store.Write(next);
                // Reported only after Write has returned, so each number in the pipe is a batch
                // that the store has to keep.
                if (write(stored[1], &batch, sizeof batch) != sizeof batch)
                    _exit(1);
            }
        }
        // As long as the parent held this end open, the read loop below would never see the end of
        // the pipe.
        close(stored[1]);
        std::this_thread::sleep_for(std::chrono::microseconds(aliveMicros(random)));
        kill(writer, SIGKILL);
        // Waits until the child is really gone, so that the file is read without a second process
        // at work on it.
        waitpid(writer, nullptr, 0);
        int32_t last = -1;
        // The pipe keeps what the child wrote before it died. The last number is the newest batch
        // known to be stored, or -1 if none was reported.
        for (int32_t batch = 0; read(stored[0], &batch, sizeof batch) == sizeof batch;)
            last = batch;
        close(stored[0]);

        const PrefEntries entries = Platform::SqliteStore(data.Path()).Load();
        if (last >= 0)
            isEverStored = true;
        if (entries.empty())
        {
            EXPECT_FALSE(isEverStored) << round;
            continue;
        }
        ASSERT_EQ(entries.size(), kKeys);
        const PrefValue first = entries.begin()->second;
        for (const auto& [key, value] : entries)
            EXPECT_EQ(value, first) << key;
        // Of this round, the last batch it was told of, or the one after it; else a batch of an earlier round.
        const int32_t value = std::get<int32_t>(first);
        // The child may die between the commit and the report, so after a report of 12 both 12 and
        // 13 are right. Without a report, the value is batch 0 of this round at most.
        if (last >= 0)
            EXPECT_THAT(value - round * 100000, testing::AnyOf(last, last + 1)) << round;
        else
            EXPECT_LE(value, round * 100000) << round;
    }
}

} // namespace
