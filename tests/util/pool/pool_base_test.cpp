#include "engine/core/log.h"
#include "tests/support/world_test.h"
#include "util/pool/object_pool.h"

#include <gmock/gmock.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

namespace Quillet::Util
{
namespace
{

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes every step of its life into a shared diary.
class Piece final : public IPoolObject
{
public:
    Piece(int id, std::vector<std::string>& diary) : _id(id), _diary(diary) {}

    void SetOwnPool(IPoolBase* pool) override { _pool = pool; }
    IPoolBase* OwnPool() const override { return _pool; }
    void OnGenerate() override { Note("generate"); }
    void OnGet() override { Note("get"); }
    void OnReturn() override { Note("return"); }
    void OnTerminate() override { Note("terminate"); }

    int Id() const { return _id; }

private:
    void Note(const char* step) { _diary.push_back(std::string(step) + " " + std::to_string(_id)); }

    int _id;
    std::vector<std::string>& _diary;
    IPoolBase* _pool = nullptr;
};

using Item = std::shared_ptr<Piece>;

/// Keeps the messages of the log lines written while it lives.
struct LogLines
{
    LogLines()
    {
        Engine::Log::Written().Subscribe(owner, [this](const Engine::LogLine& line) { lines.push_back(line.message); });
    }

    Engine::Referent owner;
    std::vector<std::string> lines;
};

/// A pool whose own hooks write into the diary too, before the item's.
class Pool final : public PoolBase<Item>
{
public:
    Pool(std::vector<std::string>& diary, int capacity, Generator generator)
        : PoolBase(
              nullptr, std::move(generator), [&diary](const Item& item) { diary.push_back(Name("end", item)); },
              Unprepared{}),
          _diary(diary)
    {
        Fill(capacity);
    }

    using PoolBase::GetOptimalCapacity;

private:
    static std::string Name(const char* step, const Item& item)
    {
        return std::string(step) + " " + std::to_string(item->Id());
    }

    void OnGenerate(const Item& item) override { _diary.push_back(Name("pool generate", item)); }
    void OnTerminate(const Item& item) override { _diary.push_back(Name("pool terminate", item)); }

    std::vector<std::string>& _diary;
};

class PoolTest : public testing::Test
{
protected:
    Pool::Generator Counting()
    {
        return [this](const Item&) { return std::make_shared<Piece>(++made, diary); };
    }

    int made = 0;
    std::vector<std::string> diary;
};

TEST_F(PoolTest, OptimalCapacityIsAPowerOfTwoFromFourUpToTheLimit)
{
    struct Case
    {
        int count;
        int capacity;
    };
    for (const Case& c : {Case{INT_MIN, 4},
                          {0, 4},
                          {4, 4},
                          {5, 8},
                          {8, 8},
                          {9, 16},
                          {1 << 30, 1 << 30},
                          {(1 << 30) + 1, 2147483591},
                          {2147483591, 2147483591},
                          {INT_MAX, 2147483591}})
        EXPECT_EQ(Pool::GetOptimalCapacity(c.count), c.capacity) << c.count;
}

TEST_F(PoolTest, MakesItsCapacityUpFrontAndHandsOutTheLastIdleOneFirst)
{
    Pool pool(diary, 3, Counting());
    EXPECT_EQ(pool.Capacity(), 3);
    EXPECT_EQ(pool.InactiveCount(), 3);
    EXPECT_THAT(diary, ElementsAre("pool generate 1", "generate 1", "return 1", "pool generate 2", "generate 2",
                                   "return 2", "pool generate 3", "generate 3", "return 3"));
    diary.clear();

    const Item item = pool.Get();
    EXPECT_EQ(item->Id(), 3);
    EXPECT_EQ(item->OwnPool(), &pool);
    EXPECT_EQ(pool.ActiveCount(), 1);
    EXPECT_EQ(pool.AvailableCount(), 2);
    EXPECT_THAT(diary, ElementsAre("get 3"));
}

TEST_F(PoolTest, GrowsByOneOnlyWhenAllowed)
{
    Pool pool(diary, 0, Counting());
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Get(false), nullptr);

    const Item item = pool.Get(true);
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(pool.Capacity(), 1);
    // A new item never passes through the return step on its way out.
    EXPECT_THAT(diary, ElementsAre("pool generate 1", "generate 1", "get 1"));
}

TEST_F(PoolTest, ReturnsOnlyItsOwnHandedOutItemsOnce)
{
    Pool pool(diary, 2, Counting());
    Pool other(diary, 1, Counting());
    const Item mine = pool.Get();
    const Item idle = pool.GetInactives().back();
    const Item foreign = other.Get();
    diary.clear();

    pool.Return(idle);
    pool.Return(foreign);
    pool.Return(Item());
    EXPECT_THAT(diary, IsEmpty());

    pool.Return(mine);
    pool.Return(mine);
    EXPECT_THAT(diary, ElementsAre("return 2"));
    EXPECT_EQ(pool.InactiveCount(), 2);
    EXPECT_FALSE(pool.Contains(foreign));
    EXPECT_TRUE(pool.Contains(mine));
}

TEST_F(PoolTest, ReturningAnItemStraightFromTheActiveListGivesBackThatOne)
{
    Pool pool(diary, 3, Counting());
    const Item first = pool.Get();
    const Item second = pool.Get();
    const Item third = pool.Get();
    diary.clear();

    // The list fills the freed slot with its last item: the one named must still be the one that goes back.
    ASSERT_EQ(pool.GetActives().front(), first);
    pool.Return(pool.GetActives().front());
    EXPECT_THAT(diary, ElementsAre("return 3"));
    EXPECT_THAT(pool.GetActives(), ElementsAre(third, second));
    EXPECT_THAT(pool.GetInactives(), ElementsAre(first));

    pool.Return(pool.GetActives().front());
    pool.Return(pool.GetActives().front());
    EXPECT_THAT(pool.GetInactives(), ElementsAre(first, third, second)) << "each one came back once";
    EXPECT_EQ(pool.Get(), second);
}

TEST_F(PoolTest, AnItemHandsItselfBackThroughItsPool)
{
    Pool pool(diary, 1, Counting());
    const Item item = pool.Get();
    IPoolBase* own = item->OwnPool();
    ASSERT_TRUE(own->Contains(item.get()));

    own->Return(item.get());
    EXPECT_EQ(pool.ActiveCount(), 0);
    own->Terminate(item.get());
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(item->OwnPool(), nullptr);
    EXPECT_FALSE(own->Contains(item.get()));
}

TEST_F(PoolTest, TerminatesWithHooksFirstAndTheTerminatorLast)
{
    Pool pool(diary, 2, Counting());
    const Item active = pool.Get();
    diary.clear();

    pool.Terminate(active);
    pool.Terminate(pool.GetInactives().front());
    EXPECT_THAT(diary, ElementsAre("return 2", "pool terminate 2", "terminate 2", "end 2", "pool terminate 1",
                                   "terminate 1", "end 1"));
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Capacity(), 2);
}

TEST_F(PoolTest, ClearKeepsTheCapacityForNewItems)
{
    Pool pool(diary, 2, Counting());
    (void)pool.Get();
    pool.Clear(true);
    EXPECT_EQ(pool.Count(), 0);
    EXPECT_EQ(pool.Capacity(), 2);
    EXPECT_EQ(pool.Get(false)->Id(), 3);
    EXPECT_EQ(pool.Get(false)->Id(), 4);
    EXPECT_EQ(pool.Get(false), nullptr);
}

TEST_F(PoolTest, ReturnAllKeepsTheOrderOfTheActiveItems)
{
    Pool pool(diary, 3, Counting());
    (void)pool.Get();
    (void)pool.Get();
    (void)pool.Get();
    pool.ReturnAll();
    EXPECT_EQ(pool.ActiveCount(), 0);
    std::vector<int> idle;
    for (const Item& item : pool.GetInactives())
        idle.push_back(item->Id());
    EXPECT_THAT(idle, ElementsAre(3, 2, 1));
}

TEST_F(PoolTest, ResizeRefusesWhatItCannotKeep)
{
    Pool pool(diary, 4, Counting());
    (void)pool.Get();
    (void)pool.Get();

    pool.Resize(1); // below the two handed out
    EXPECT_EQ(pool.Capacity(), 4);
    pool.Resize(INT_MAX);
    EXPECT_EQ(pool.Capacity(), 4);
    EXPECT_THROW(pool.Resize(-1), std::out_of_range);

    diary.clear();
    pool.Resize(3); // one idle item too many, taken from the end of the list
    EXPECT_EQ(pool.Capacity(), 3);
    EXPECT_EQ(pool.InactiveCount(), 1);
    EXPECT_THAT(diary, ElementsAre("pool terminate 2", "terminate 2", "end 2"));
}

TEST_F(PoolTest, PrepareMakesAllOrNothing)
{
    Pool pool(diary, 0, Counting());
    pool.Resize(4);
    pool.Prepare(5, false);
    EXPECT_EQ(pool.Count(), 0);
    pool.Prepare(4, false);
    EXPECT_EQ(pool.Count(), 4);
    pool.Prepare(2);
    EXPECT_EQ(pool.Capacity(), 6);
    EXPECT_EQ(pool.Count(), 6);
}

TEST_F(PoolTest, GrowthPastTheLimitIsRefusedWithoutOverflowing)
{
    LogLines lines;
    Engine::Log::SetLevel(Engine::LogLevel::Info);

    Pool huge(diary, INT_MAX, Counting());
    EXPECT_EQ(huge.Capacity(), 0);
    EXPECT_EQ(huge.Count(), 0);
    EXPECT_THAT(lines.lines, ElementsAre("Resize : capacity greater than Limit(2147483647/2147483591)",
                                         "Resize : capacity greater than Limit(2147483647/2147483591)"));

    // A sum that would wrap round a 32-bit number is still seen as too much.
    Pool small(diary, 2, Counting());
    small.Prepare(INT_MAX);
    EXPECT_EQ(small.Capacity(), 2);
    EXPECT_EQ(small.Count(), 2);
}

TEST_F(PoolTest, AFailedCreationIsLoggedAndEndsTheItem)
{
    LogLines lines;
    bool failNext = true;
    Pool pool(diary, 0, [&](const Item&) -> Item {
        if (std::exchange(failNext, false))
            throw std::runtime_error("out of cups");
        return std::make_shared<Piece>(++made, diary);
    });
    EXPECT_EQ(pool.Get(), nullptr);
    EXPECT_THAT(lines.lines, ElementsAre("out of cups"));
    EXPECT_EQ(pool.Get()->Id(), 1);

    Pool empty(diary, 2, [](const Item&) { return Item(); });
    EXPECT_EQ(empty.Count(), 0);
}

TEST_F(PoolTest, RefusesToWorkWithoutItsCallbacks)
{
    const auto make = [](const Item&) { return Item(); };
    EXPECT_THROW(PoolBase<Item>(nullptr, nullptr, nullptr, 0), std::invalid_argument);
    try
    {
        const PoolBase<Item> pool(nullptr, make, nullptr, 0);
        FAIL();
    }
    catch (const std::invalid_argument& error)
    {
        EXPECT_STREQ(error.what(), "PoolBase : terminator is null");
    }
    EXPECT_THROW(PoolBase<Item>(
                     nullptr, make, [](const Item&) {}, -1),
                 std::out_of_range);
}

} // namespace
} // namespace Quillet::Util
