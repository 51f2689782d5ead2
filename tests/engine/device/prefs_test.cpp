/*
 * Checks that preferences are written by a background thread without holding up the frames.
 * Setting a value changes only memory; a step or a flush hands the changes to the store as one
 * batch. A fake store stands in for the disk and can be made to hang or fail. Its list of batches
 * is read only after the world has ended, when nothing writes to it any more.
 */
#include "engine/device/prefs.h"
#include "tests/support/world_test.h"

#include <atomic>
#include <mutex>
#include <thread>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

class FakeStore final : public PrefsStore
{
public:
    PrefEntries Load() override { return {}; }

    void Write(const PrefsBatch& batch) override
    {
        // The try is counted before waiting for the lock, so a test that holds `disk` can tell
        // that the writer has arrived and hangs.
        const bool fails = isFull;
        ++tries;
        const std::scoped_lock lock(disk);
        if (fails)
            throw Error("the disk is full");
        written.push_back(batch);
    }

    /// Whoever holds it makes the disk hang.
    std::mutex disk;
    std::atomic<bool> isFull = false;
    std::atomic<int> tries = 0;
    std::vector<PrefsBatch> written;
};

class PrefsTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { setup.prefsStore = &store; }

    void AwaitTries(int count) const
    {
        while (store.tries < count)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }

    FakeStore store;
};

TEST_F(PrefsTest, AMissingKeyOrAnotherTypeReadsAsTheFallback)
{
    Prefs::SetInt("Money", 1);
    EXPECT_EQ(Prefs::GetInt("Money", 7), 1);
    EXPECT_EQ(Prefs::GetInt("money", 7), 7);
    // Values are not converted between types: the integer 1 is neither true nor 1.0.
    EXPECT_FALSE(Prefs::GetBool("Money"));
    EXPECT_EQ(Prefs::GetFloat("Money", 0.5f), 0.5f);
    EXPECT_EQ(Prefs::GetText("Money", "none"), "none");
    EXPECT_TRUE(Prefs::HasKey("Money"));
    EXPECT_FALSE(Prefs::HasKey("money"));
}

TEST_F(PrefsTest, FramesGoOnWhileTheDiskHangsAndAreStoredWhole)
{
    {
        const std::scoped_lock hang(store.disk);
        for (int frame = 1; frame <= 3; ++frame)
        {
            Prefs::SetInt("Money", frame);
            Prefs::SetInt("Built", frame);
            Step();
            // Makes sure the writer has taken the first frame's batch before the values change.
            // Frames 2 and 3 then pile up behind it and go out as one batch, which is why two are
            // written, not three.
            AwaitTries(1);
        }
    }
    world->Quit();

    ASSERT_EQ(store.written.size(), 2);
    EXPECT_EQ(store.written[0].entries, (PrefEntries{{"Built", 1}, {"Money", 1}}));
    EXPECT_EQ(store.written[1].entries, (PrefEntries{{"Built", 3}, {"Money", 3}}));
}

TEST_F(PrefsTest, UnchangedValuesAreNotWrittenAgain)
{
    for (int round = 0; round < 2; ++round)
    {
        Prefs::SetInt("int", 1);
        // NaN is unequal to itself, so a plain comparison would see a change in each round and
        // write again.
        Prefs::SetFloat("float", NAN);
        Prefs::SetText("text", "3;0;12");
        Prefs::SetBool("bool", true);
        Prefs::Instance().Flush();
    }
    EXPECT_EQ(store.tries, 1);
}

TEST_F(PrefsTest, AFailedWriteIsLoggedOnceAndTriedAgainByItself)
{
    store.isFull = true;
    Prefs::SetInt("Wiped", 1);
    Prefs::Instance().Flush();
    Prefs::DeleteAll();
    Prefs::SetInt("Built", 1);
    for (int money = 1; money <= 3; ++money)
    {
        Prefs::SetInt("Money", money);
        Prefs::Instance().Flush();
        Step();
    }
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("the disk is full")));

    const int failures = store.tries;
    store.isFull = false;
    // Nothing is set or flushed here, so the further try has to come from the writer itself.
    AwaitTries(failures + 1);
    world.reset();

    ASSERT_EQ(store.written.size(), 1);
    EXPECT_TRUE(store.written[0].deletesAll);
    // The failed batches were joined into one: the wipe removed the first key, and only the last
    // amount is left.
    EXPECT_EQ(store.written[0].entries, (PrefEntries{{"Built", 1}, {"Money", 3}}));
}

} // namespace
