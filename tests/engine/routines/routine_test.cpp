/*
 * Checks when routines resume, what ends them and what they cost. `Host` supplies small coroutines
 * that write to `notes`, often the number of the frame they resumed in, so one list shows both the
 * order and the time of every wake-up. A routine runs at once up to its first wait when it is
 * started, and later frames carry it on. The scheduler's count shows whether a stopped routine is
 * really gone.
 */
#include "engine/routines/routine_scheduler.h"
#include "tests/support/allocation_count.h"
#include "tests/support/world_test.h"

#include <functional>

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace
{

constexpr RoutineName kWork = "Work";

struct Host : Component
{
    std::vector<std::string> notes;
    int restarts = 0;

    /// `note` is too long for a string's own buffer, so that the sanitizer sees a frame freed too early or never.
    Routine Act(std::function<void()> act, std::string note = "a note that lives on the heap")
    {
        act();
        notes.push_back(note);
        co_await NextFrame();
        notes.emplace_back("tail");
    }

    template <class Awaited>
    Routine NoteFrameAfter(Awaited awaited)
    {
        co_await std::move(awaited);
        notes.push_back(std::to_string(Time::Frame()));
    }

    Routine RestartEveryFrame()
    {
        co_await NextFrame();
        ++restarts;
        // Stops the very routine that is running, which still goes on to the next line. The stop
        // has to come first: a name covers all its instances, so the other order would end the new
        // one too.
        StopRoutine(kWork);
        StartRoutine(kWork, RestartEveryFrame());
    }

    Routine RestartAtOnce()
    {
        // Starting runs the body at once, so this calls itself again before any wait; the
        // scheduler has to cut it off with an error.
        StartRoutine(kWork, RestartAtOnce());
        co_return;
    }
};

class RoutineTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        host = Spawn<Host>("Host");
    }

    static int Running() { return RoutineScheduler::Instance().Count(); }

    Ref<Host> host;
};

TEST_F(RoutineTest, EveryWaitLastsAtLeastUntilTheNextFrame)
{
    host->StartRoutine(host->NoteFrameAfter(Seconds(0.1f)));
    host->StartRoutine(host->NoteFrameAfter(While([] { return Time::Frame() < 4; })));
    host->StartRoutine(host->NoteFrameAfter(Seconds(0)));
    host->StartRoutine(host->NoteFrameAfter(Until([] { return true; })));
    host->StartRoutine(host->NoteFrameAfter(RoutineHandle()));
    EXPECT_THAT(host->notes, IsEmpty());
    // At 60 frames a second 0.1 s takes 6 frames. The notes stand in the order of waking, not of
    // starting, and the three waits that are already over still take until frame 1.
    Step(10);
    EXPECT_THAT(host->notes, ElementsAre("1", "1", "1", "4", "6"));

    // Started by a tween or an `Update`, a routine meets the scheduler's pass in that same frame.
    host->notes.clear();
    Time::Instance().BeginFrame(kFrame);
    host->StartRoutine(host->NoteFrameAfter(Until([] { return true; })));
    RoutineScheduler::Instance().ResumeDue();
    EXPECT_THAT(host->notes, IsEmpty());
}

TEST_F(RoutineTest, StoppedTimeHoldsOnlyTimedWaits)
{
    Time::SetScale(0);
    host->StartRoutine(host->NoteFrameAfter(Seconds(0.1f)));
    host->StartRoutine(host->NoteFrameAfter(RealSeconds(0.1f)));
    host->StartRoutine(host->NoteFrameAfter(NextFrame()));
    // Only the wait in game time stands still for these 20 frames; it then needs its 6 frames,
    // hence 26.
    Step(20);
    Time::SetScale(1);
    Step(20);
    EXPECT_THAT(host->notes, ElementsAre("1", "6", "26"));
}

TEST_F(RoutineTest, ARoutineThatEndsItselfRunsOnToItsNextWaitAndNoFurther)
{
    RoutineHandle handle;
    const std::function<void()> ways[] = {
        [&] { host->StopRoutine(handle); },
        [&] { host->StopAllRoutines(); },
        [&] { host->Owner().SetActive(false); },
        [&] { Spawn<Host>().StartRoutine(host->Act([&] { host->StopRoutine(handle); }, "inner")); },
    };
    for (const auto& stop : ways)
    {
        host->notes.clear();
        // The handle has to be filled before the first step runs, because `act` stops the routine
        // through it from inside that step.
        host->StartRoutine(handle, host->Act(stop));
        EXPECT_FALSE(handle);
        EXPECT_EQ(host->notes.back(), "a note that lives on the heap");
        // The last way leaves a routine of a second host waiting, which would add its own "tail"
        // to the same notes.
        Scene::ForEachObject(Include::Inactive, [](Object& object) { object.Get<Host>()->StopAllRoutines(); });
        host->Owner().SetActive(true);
        Step(2);
        EXPECT_THAT(host->notes, testing::Not(testing::Contains("tail")));
    }
}

TEST_F(RoutineTest, ANameCoversAllItsInstancesAndNothingElse)
{
    host->StopRoutine(kWork);
    host->StartRoutine(kWork, host->NoteFrameAfter(NextFrame()));
    host->StartRoutine("Other", host->NoteFrameAfter(Seconds(0.05f)));
    host->StartRoutine(kWork, host->NoteFrameAfter(NextFrame()));
    EXPECT_TRUE(host->IsRoutineRunning(kWork));
    host->StopRoutine(kWork);
    EXPECT_FALSE(host->IsRoutineRunning(kWork));
    Step(5);
    EXPECT_THAT(host->notes, ElementsAre("3"));
}

TEST_F(RoutineTest, DeactivationEndsRoutinesForGoodButDisablingDoesNot)
{
    host->StartRoutine(host->NoteFrameAfter(NextFrame()));
    host->Owner().SetActive(false);
    EXPECT_FALSE(host->StartRoutine(host->Act([] { FAIL(); })));
    host->Owner().SetActive(true);

    // Calling `Act` runs none of its body until it is started, so a stop can come before the start
    // and the later start does nothing.
    Routine stoppedEarly = host->Act([] { FAIL(); });
    host->StopRoutine(stoppedEarly.Handle());
    host->StartRoutine(std::move(stoppedEarly));

    host->StartRoutine(host->NoteFrameAfter(Seconds(0.05f)));
    host->SetEnabled(false);
    Step(5);
    EXPECT_THAT(host->notes, ElementsAre("3"));
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, AnInnerRoutineHandsBackInTheSameFrameAndStopsWithItsOuterOne)
{
    host->StartRoutine(host->NoteFrameAfter(host->NoteFrameAfter(host->NoteFrameAfter(Seconds(0.05f)))));
    Step(5);
    EXPECT_THAT(host->notes, ElementsAre("3", "3", "3"));

    host->StartRoutine(kWork, host->NoteFrameAfter(host->NoteFrameAfter(NextFrame())));
    // The outer routine waits on the inner one, so both have to leave the scheduler.
    host->StopRoutine(kWork);
    EXPECT_EQ(Running(), 0);

    host->notes.clear();
    // The inner routine ends its outer one from within its own first step, so it still writes
    // "inner" and neither writes anything more.
    host->StartRoutine(kWork, host->NoteFrameAfter(host->Act([&] { host->StopRoutine(kWork); }, "inner")));
    Step(2);
    EXPECT_THAT(host->notes, ElementsAre("inner"));
    EXPECT_EQ(Running(), 0);
}

TEST_F(RoutineTest, AMillionRestartsOfOneNameTakeNoMemory)
{
    host->StartRoutine(kWork, host->RestartEveryFrame());
    // Ten frames let storage reach its lasting size before the allocations are counted.
    Step(10);
    const int64_t allocations = AllocationCount();
    Step(1'000'000 - 10);
    EXPECT_EQ(AllocationCount(), allocations);
    EXPECT_EQ(host->restarts, 1'000'000);
    EXPECT_EQ(Running(), 1);
}

TEST_F(RoutineTest, AFaultEndsOnlyItsOwnRoutine)
{
    host->StartRoutine(host->Act([] { throw Error("in a step"); }));
    host->StartRoutine(host->NoteFrameAfter(Until([]() -> bool { throw Error("in a condition"); })));
    host->StartRoutine(kWork, host->RestartAtOnce());
    host->StartRoutine(host->NoteFrameAfter(NextFrame()));
    Step(2);
    // The condition is first tested in the next frame, so its error comes last although its
    // routine was started second.
    EXPECT_THAT(TakeErrors(),
                ElementsAre("Host of Host: in a step", HasSubstr("without a wait"), "Host of Host: in a condition"));
    EXPECT_THAT(host->notes, ElementsAre("1"));
    EXPECT_EQ(Running(), 0);
}

} // namespace
