/*
 * Checks coroutine waits by counting the frames until they end, and the helpers that start, swap
 * and cancel routines and delayed calls on a component. A host component spawned for each test
 * runs the routines. Half a second equals 30 frames here, which is where the expected counts come
 * from. Later tests cover a waiter that is released by signals, and showing and hiding a canvas
 * group.
 */
#include "engine/canvas/canvas_group.h"
#include "tests/support/world_test.h"
#include "util/routines/behaviour_extensions.h"
#include "util/routines/coroutine_util.h"

#include <functional>
#include <optional>

namespace Quillet::Util
{
namespace
{

// Adds nothing to the base component; it gives the routines and delayed calls an owner to run on.
class Host final : public Engine::Component
{
};

class WaitTest : public WorldTest
{
protected:
    // Means that the routine still ran after 120 frames, or two seconds; a longer wait would look
    // the same.
    static constexpr int kNever = -1;

    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene("[]");
        host = &Spawn<Host>();
    }

    /// How many frames after its start the routine ends: 0 when it ends on its first step.
    int FramesToEnd(Engine::Routine routine)
    {
        // StartRoutine already runs the first step, so a wait with nothing to wait for has a false
        // handle before the loop and counts 0 frames. A routine that reaches the limit isn't
        // stopped and stays on the host.
        const Engine::RoutineHandle handle = host->StartRoutine(std::move(routine));
        int frames = 0;
        for (; handle && frames < 120; ++frames)
            Step();
        return handle ? kNever : frames;
    }

    Host* host = nullptr;
};

TEST_F(WaitTest, EachWaitEndsWhenItsClockAndConditionAllow)
{
    using Make = std::function<Engine::Routine()>;
    const auto yes = [] { return true; };
    const auto no = [] { return false; };
    struct Case
    {
        const char* name;
        Make make;
        float timeScale;
        int frames;
    };
    // "Or" waits end as soon as the clock or the condition allows it, "and" waits need both.
    // "Until" waits for true, "while" waits for false. A null condition leaves the clock alone to
    // decide, and without a clock the wait ends at once. At double speed a frame is worth 1/30 s
    // of game time, so half a second takes 15 frames; at scale 0 game time stands still, while the
    // unscaled and real clocks still need 30.
    const Case cases[] = {
        {"zero seconds", [] { return CoroutineUtil::WaitForSeconds(0); }, 1, 0},
        {"negative seconds", [] { return CoroutineUtil::WaitForSecondsRealtime(-3); }, 1, 0},
        {"half a second", [] { return CoroutineUtil::WaitForSeconds(0.5); }, 1, 30},
        {"half a second at double speed", [] { return CoroutineUtil::WaitForSeconds(0.5); }, 2, 15},
        {"game time while time stands still", [] { return CoroutineUtil::WaitForSeconds(0.5); }, 0, kNever},
        {"unscaled while time stands still", [] { return CoroutineUtil::WaitForSecondsUnscaled(0.5); }, 0, 30},
        {"real time while time stands still", [] { return CoroutineUtil::WaitForSecondsRealtime(0.5); }, 0, 30},
        {"until without a condition", [] { return CoroutineUtil::WaitUntil(nullptr); }, 1, 0},
        {"while without a condition", [] { return CoroutineUtil::WaitWhile(nullptr); }, 1, 0},
        {"until, never true", [no] { return CoroutineUtil::WaitUntil(no); }, 1, kNever},
        {"or until, already true", [yes] { return CoroutineUtil::WaitForSecondsOrUntil(5, yes); }, 1, 0},
        {"and until, always true", [yes] { return CoroutineUtil::WaitForSecondsAndUntil(0.5, yes); }, 1, 30},
        {"and until, never true", [no] { return CoroutineUtil::WaitForSecondsAndUntil(0.5, no); }, 1, kNever},
        {"or while, always true", [yes] { return CoroutineUtil::WaitForSecondsOrWhile(0.5, yes); }, 1, 30},
        {"and while, always false", [no] { return CoroutineUtil::WaitForSecondsAndWhile(0.5, no); }, 1, 30},
        {"or until without a condition", [] { return CoroutineUtil::WaitForSecondsOrUntil(0.5, nullptr); }, 1, 30},
        {"and while without a condition", [] { return CoroutineUtil::WaitForSecondsAndWhile(0.5, nullptr); }, 1, 30},
        {"unscaled or until, still", [no] { return CoroutineUtil::WaitForSecondsUnscaledOrUntil(0.5, no); }, 0, 30},
        {"unscaled and while, still", [no] { return CoroutineUtil::WaitForSecondsUnscaledAndWhile(0.5, no); }, 0, 30},
        {"real or while, still", [yes] { return CoroutineUtil::WaitForSecondsRealtimeOrWhile(0.5, yes); }, 0, 30},
        {"real and until, still", [yes] { return CoroutineUtil::WaitForSecondsRealtimeAndUntil(0.5, yes); }, 0, 30},
        {"game or until, still", [no] { return CoroutineUtil::WaitForSecondsOrUntil(0.5, no); }, 0, kNever},
    };
    for (const Case& c : cases)
    {
        Engine::Time::SetScale(c.timeScale);
        // Lets a frame pass at the new scale before the counting starts.
        Step();
        EXPECT_EQ(FramesToEnd(c.make()), c.frames) << c.name;
    }
}

TEST_F(WaitTest, CombinedWaitsAskTheirConditionOnlyWhileTheClockLeavesItOpen)
{
    int asked = 0;
    const auto counting = [&asked] {
        ++asked;
        return true;
    };
    // The condition holds the wait open for good, so the routine is stepped 121 times: once at its
    // start and once in each of the 120 frames. The first 30 steps are still inside the half
    // second and don't ask, which leaves 91 calls.
    EXPECT_EQ(FramesToEnd(CoroutineUtil::WaitForSecondsAndWhile(0.5, counting)), kNever);
    EXPECT_EQ(asked, 120 - 30 + 1) << "from the step at which the time is up";

    int askedOnce = 0;
    const auto never = [&askedOnce] {
        ++askedOnce;
        return false;
    };
    // Here the condition matters only while time is left: it is asked on the first step and the
    // next 29, and step 30 ends on the clock without asking again.
    EXPECT_EQ(FramesToEnd(CoroutineUtil::WaitForSecondsOrUntil(0.5, never)), 30);
    EXPECT_EQ(askedOnce, 30) << "not on the step at which the time is up";
}

TEST_F(WaitTest, TheDurationCountsFromTheFirstStep)
{
    // Creating the routine doesn't start its clock. Two seconds pass before it is handed to the
    // host, and it still takes its full 30 frames.
    Engine::Routine wait = CoroutineUtil::WaitForSeconds(0.5);
    RunFor(2);
    EXPECT_EQ(FramesToEnd(std::move(wait)), 30);
}

TEST_F(WaitTest, OneSignalLetsOneRoutineThrough)
{
    CoroutineWaiter waiter;
    // The signal is remembered until a wait uses it up, so the wait below ends on its first step.
    waiter.Signal();
    EXPECT_EQ(FramesToEnd(waiter.Wait()), 0) << "a signal given before anyone waits";

    const Engine::RoutineHandle first = host->StartRoutine(waiter.Wait());
    const Engine::RoutineHandle second = host->StartRoutine(waiter.Wait());
    Step(3);
    waiter.Signal();
    waiter.Signal(); // signals do not add up
    Step(2);
    // The two handles differ exactly when one routine has ended and the other still waits. Which
    // of them goes first is left open.
    EXPECT_NE(static_cast<bool>(first), static_cast<bool>(second));
    waiter.Signal();
    Step();
    EXPECT_FALSE(first);
    EXPECT_FALSE(second);
}

TEST_F(WaitTest, SwappingReplacesOrClearsTheRoutine)
{
    Engine::RoutineHandle target;
    // Ten seconds is far longer than this test runs, so a routine that ends here was stopped and
    // didn't run out.
    BehaviourExtensions::SwapCoroutine(*host, target, CoroutineUtil::WaitForSeconds(10));
    // A copy of the handle keeps watching the first routine after the target has been given the
    // second one.
    const Engine::RoutineHandle first = target;
    ASSERT_TRUE(first);

    BehaviourExtensions::SwapCoroutine(*host, target, CoroutineUtil::WaitForSeconds(10));
    EXPECT_FALSE(first);
    EXPECT_TRUE(target);

    BehaviourExtensions::SwapCoroutine(*host, target, std::nullopt);
    EXPECT_FALSE(target);
    // A handle whose routine was stopped is false as well, so the index is checked to tell a
    // cleared handle from a stale one.
    EXPECT_FALSE(target.Id().index != 0) << "the handle itself is cleared";

    (void)host->StartRoutine(CoroutineUtil::WaitForSeconds(10));
    // The new routine must not fall to the stop that comes before it, so it has to be alive after
    // a further step.
    const Engine::RoutineHandle last =
        BehaviourExtensions::StopAllAndStartCoroutine(*host, CoroutineUtil::WaitForSeconds(10));
    Step();
    EXPECT_TRUE(last);
    // The target was emptied by the swap above; releasing an empty handle leaves it empty.
    BehaviourExtensions::ReleaseCoroutine(*host, target);
    EXPECT_FALSE(target);
}

TEST_F(WaitTest, ADelayedCallReplacesThePendingOnesOfItsName)
{
    int bills = 0;
    int cups = 0;
    // The second "Bill" drops the first, so bills goes straight to 10 and not to 11. "Cup" has
    // another name and isn't touched.
    BehaviourExtensions::CancelAndInvoke(*host, "Bill", 0.5f, [&] { ++bills; });
    BehaviourExtensions::CancelAndInvoke(*host, "Cup", 0.5f, [&] { ++cups; });
    BehaviourExtensions::CancelAndInvoke(*host, "Bill", 0.5f, [&] { bills += 10; });
    RunFor(1);
    EXPECT_EQ(bills, 10);
    EXPECT_EQ(cups, 1);

    BehaviourExtensions::CancelAndInvoke(*host, "Cup", 0.5f, [&] { ++cups; });
    // This variant drops pending calls of other names too: the "Cup" call from the line above
    // never comes and cups stays at 1.
    BehaviourExtensions::CancelAllAndInvoke(*host, "Bill", 0.5f, [&] { ++bills; });
    EXPECT_TRUE(BehaviourExtensions::IsInvoking(*host, "Bill"));
    EXPECT_FALSE(BehaviourExtensions::IsInvoking(*host, "Cup"));
    RunFor(1);
    EXPECT_EQ(bills, 11);
    EXPECT_EQ(cups, 1);
    EXPECT_FALSE(BehaviourExtensions::IsInvoking(*host, "Bill"));
}

TEST_F(WaitTest, ShowAndHideSetTheGroupsFlags)
{
    auto& group = Spawn<Engine::CanvasGroup>();
    BehaviourExtensions::Hide(group);
    EXPECT_EQ(group.Alpha(), 0);
    EXPECT_FALSE(group.BlocksInput());
    EXPECT_FALSE(group.IsInteractable());
    // The false argument concerns the blocking of input alone: the group becomes visible and
    // interactable again but lets input pass.
    BehaviourExtensions::Show(group, false);
    EXPECT_EQ(group.Alpha(), 1);
    EXPECT_FALSE(group.BlocksInput());
    EXPECT_TRUE(group.IsInteractable());
}

} // namespace
} // namespace Quillet::Util
