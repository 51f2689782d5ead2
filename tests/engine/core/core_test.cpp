/*
 * Checks the base services: events, the log, the clock, random numbers, the ordered map and the
 * state kept for one run. Most of them hold static state that a world sets up and clears, so those
 * tests run inside a world and step it by hand. Messages logged on other threads wait in a queue
 * until the main thread steps or the world ends.
 */
#include "engine/core/random.h"
#include "engine/core/run_state.h"
#include "tests/support/world_test.h"

#include <set>
#include <thread>

using namespace Engine;
using testing::ElementsAre;

namespace
{

using CoreTest = WorldTest;

/// Something a run keeps in a static, as the layers above keep their services and settings.
int cupsThisRun = 0;
// Runs when a world ends, which is how a static gets back to its starting value before the next
// world.
const RunState forgetCups([] { cupsThisRun = 0; });

TEST_F(CoreTest, SubscribersMayComeAndGoDuringARaise)
{
    Event<int> event;
    const Referent first;
    const Referent second;
    const Referent late;
    auto mortal = std::make_unique<Referent>();
    std::string calls;

    const auto shuffleSubscribers = [&] {
        event.Unsubscribe(first);
        event.Unsubscribe(second);
        mortal.reset();
        event.Subscribe(late, [&](int) { calls += 'd'; });
    };
    // The callback owns `note` and unsubscribes itself before reading it, so the event must keep a
    // running callback alive until it returns.
    event.Subscribe(first, [&, note = std::make_unique<char>('a')](int depth) {
        shuffleSubscribers();
        if (depth == 0)
            event.Raise(1);
        calls += *note;
    });
    event.Subscribe(second, [&](int) { calls += "never"; });
    event.Subscribe(*mortal, [&](int) { calls += "never"; });
    event.Subscribe(late, [&](int) {
        calls += 'c';
        throw Error("the others still hear of it");
    });

    // The first subscriber drops itself and two others, adds one and raises again. The inner raise
    // reaches the two late callbacks, giving "cd"; then the first adds "a". Back in the outer
    // raise only the older late callback is left to call, as the new one joined after it began:
    // "cdac". The older one threw twice, hence two errors.
    event.Raise(0);
    EXPECT_EQ(calls, "cdac");
    EXPECT_EQ(TakeErrors().size(), 2);
}

TEST_F(CoreTest, TheLogFiltersByLevelAndReachesListenersOnTheMainThread)
{
    const Referent listener;
    std::vector<std::string> heard;
    Log::Written().Subscribe(listener, [&](const LogLine& line) {
        heard.push_back(line.message);
        Log::Warning("a listener does not hear itself");
    });

    Log::SetLevel(LogLevel::Warning);
    Log::Info("dropped");
    Log::Warning("cup {}", 1);
    std::thread([] { Log::Warning("from afar"); }).join();
    // The thread has finished, yet its message is not heard before the next step brings it to the
    // main thread.
    EXPECT_THAT(heard, ElementsAre("cup 1"));
    Step();
    EXPECT_THAT(heard, ElementsAre("cup 1", "from afar"));
    Log::SetLevel(LogLevel::Info);
}

TEST_F(CoreTest, AWorldsEndForgetsWhatItsRunKeptAndHandsOnWhatOtherThreadsLogged)
{
    cupsThisRun = 3;
    std::thread([] { Log::Error("from a worker, in the last frame"); }).join();
    world.reset();
    EXPECT_EQ(cupsThisRun, 0) << "the next world would start where this one ended";
    EXPECT_THAT(TakeErrors(), ElementsAre("from a worker, in the last frame")) << "heard by this world, not the next";
    Restart();
    Step();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty());
}

TEST_F(CoreTest, ALongFrameIsCappedButCountsInRealTime)
{
    world->Step(10);
    EXPECT_FLOAT_EQ(Time::Delta(), 1.0f / 3);
    EXPECT_DOUBLE_EQ(Time::Real(), 10);
    // The fixed clock follows the capped third of a second, not the real ten, and stops at the
    // last whole step within it.
    EXPECT_NEAR(Time::FixedNow(), 0.32, 1e-6);

    Time::SetScale(0);
    Step();
    EXPECT_EQ(Time::SmoothDelta(), 0);
    EXPECT_EQ(Time::UnscaledDelta(), kFrame);
}

TEST(RandomTest, ASeedFixesTheNumbersAndRangesKeepTheirBounds)
{
    RandomGenerator one(7);
    RandomGenerator same(7);
    std::set<int> drawn;
    for (int i = 0; i < 1000; ++i)
    {
        // Both generators must stay in step although one draws an integer and the other a float
        // further down, so each kind of draw has to use up the same amount of the sequence.
        EXPECT_EQ(one.Range(INT32_MIN, INT32_MAX), same.Range(INT32_MIN, INT32_MAX));
        drawn.insert(one.Range(-1, 2));
        EXPECT_THAT(same.Range(2.0f, 4.0f), testing::FloatNear(3, 1));
    }
    // For integers the upper bound is left out: 2 is not drawn. An empty range gives its start.
    EXPECT_THAT(drawn, ElementsAre(-1, 0, 1));
    EXPECT_EQ(one.Range(5, 5), 5);
}

TEST(OrderedMapTest, KeepsInsertionOrderAndReadingInsertsNothing)
{
    OrderedMap<int, int> cost{{9, 1}, {2, 1}, {5, 1}};
    EXPECT_EQ(cost.Get(7), 0);
    cost.Set(9, 4);
    cost.Remove(2);
    ++cost.GetOrAdd(2);
    // Setting 9 again keeps its place, while 2 was removed and comes back at the end, counted up
    // from 0.
    EXPECT_THAT(cost, ElementsAre(std::pair(9, 4), std::pair(5, 1), std::pair(2, 1)));
}

} // namespace
