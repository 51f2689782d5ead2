/*
 * Plays tweens and sequences on one cup by running the world's clock forward and reading the cup's
 * transform. Times in a test add up, because each RunFor carries on from the last. The slides are
 * linear, so expected positions are plain proportions. Much of the rest is about lifetime: kills
 * and restarts from inside callbacks, targets that are destroyed, and kept sequences that play
 * again.
 */
#include "engine/tween/tweens.h"
#include "tests/support/world_test.h"

using namespace Engine;

namespace
{

class TweenTest : public WorldTest
{
protected:
    void SetUp() override
    {
        WorldTest::SetUp();
        cup = Scene::Create("Cup");
    }

    Tween Slide(float x, float seconds) const
    {
        return Tweens::MoveLocal(*cup, Axis::X, x, seconds).SetEase(Ease::Linear);
    }
    static int Alive() { return TweenRunner::Instance().Count(); }

    void ExpectXAfter(float seconds, float x)
    {
        RunFor(seconds);
        EXPECT_NEAR(cup->LocalPosition().x, x, 1e-3) << "at " << Time::Now() << " s";
    }

    Ref<Object> cup;
    int calls = 0;
};

TEST_F(TweenTest, TheStartIsReadWhenTheDelayEndsAndTheEndIsExact)
{
    Tweens::Move(*cup, {0.3f, 0, 0}, 1).SetDelay(0.5f).OnComplete([&] {
        EXPECT_FALSE(Tweens::IsTweening(*cup));
        ++calls;
    });
    EXPECT_TRUE(Tweens::IsTweening(*cup));
    ExpectXAfter(0.25f, 0);
    cup->SetPosition({4.3f, 0, 0});
    cup->SetActive(false);
    // Half of the second after the delay has passed. The slide began at 4.3, where the cup was
    // when the delay ended, and has covered three quarters of the 4 m, which leaves 1.3. Being
    // inactive does not stop it.
    ExpectXAfter(0.75f, 1.3f);
    RunFor(0.5f);
    EXPECT_EQ(cup->Position().x, 0.3f);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Alive(), 0);

    Slide(2, 1).SetDelay(1).From(1.0f);
    // From() places the cup at once, without waiting for the delay.
    EXPECT_EQ(cup->Position().x, 1);
}

TEST_F(TweenTest, TheLaterTweenWritesLastAndAxesAreIndependent)
{
    Slide(10, 1);
    // Both slides write x in each pass, and the one started later has the last word.
    Slide(-10, 1);
    Tweens::MoveLocal(*cup, Axis::Z, 5, 0);
    ExpectXAfter(1, -10);
    EXPECT_EQ(cup->Position().z, 5);
}

TEST_F(TweenTest, CallbacksMayKillAndStartTweensTheirOwnIncluded)
{
    Tween own = Slide(10, 1);
    // The callback kills its own tween, revives it and clears the very function that is running.
    // The captured count is read after that, so the running function must outlive its replacement.
    own.OnComplete([] { FAIL() << "killing completes nothing"; }).OnUpdate([&, count = std::make_unique<int>(1)] {
        Tweens::Kill(*cup);
        own.Restart().OnUpdate(nullptr);
        // A hundred starts in the middle of a pass would upset a runner that holds on to storage
        // that can move.
        for (int i = 0; i < 100; ++i)
            Tweens::Scale(*cup, kOne, 0).OnComplete([&] { Tweens::Kill(*cup); });
        calls += *count;
    });
    Slide(-10, 1).OnUpdate([] { FAIL() << "killed earlier in the same pass"; });
    // The revived slide is killed by a completed scale, which leaves the cup one frame along.
    ExpectXAfter(2, 10 * kFrame);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(Alive(), 0);
}

TEST_F(TweenTest, TweensDieWithTheirTargetPlayingOrNot)
{
    const Tween playing = Slide(1, 1).OnComplete([] { FAIL(); });
    const Tween paused = Slide(1, 1).Pause();
    Object& other = Scene::Create("Other");
    // The sequence belongs to the other object, so it outlives the cup although its one step moved
    // the cup.
    const Sequence sequence = Sequence(other).Append(Slide(1, 1));
    cup->Destroy();
    RunFor(0.5f);
    EXPECT_FALSE(playing.IsAlive() || paused.Play().IsAlive());
    // A new object must not inherit the tweens of a dead one whose place it may take.
    EXPECT_FALSE(Tweens::IsTweening(Scene::Create("In its slot")));
    EXPECT_EQ(Alive(), 1);
    RunFor(0.5f);
    EXPECT_FALSE(sequence.IsAlive());
}

TEST_F(TweenTest, LoopsPausesAndRestarts)
{
    const Tween bob = Slide(4, 1).SetLoops(kForever, Loop::BackAndForth);
    // One second out to 4 and a quarter of the way back is 3.
    ExpectXAfter(1.25f, 3);
    bob.Pause();
    EXPECT_FALSE(Tweens::IsTweening(*cup));
    ExpectXAfter(1, 3);
    bob.Play();
    ExpectXAfter(1, 1);
    cup->SetPosition({9, 0, 0});
    bob.Restart();
    // The restart goes from the first start, 0, and not from 9, which would give 6.5 here.
    ExpectXAfter(0.5f, 2);
    bob.Kill();

    Slide(6, 1).SetLoops(2, Loop::BackAndForth);
    ExpectXAfter(3, 2);
    Slide(6, 1).SetLoops(2, Loop::Restart);
    // The second loop starts over from 2, so a quarter of the way to 6 is 3.
    ExpectXAfter(1.25f, 3);
    ExpectXAfter(1, 6);
}

TEST_F(TweenTest, OnlyUnscaledTweensRunWhileTimeStands)
{
    Time::SetScale(0);
    // Even a slide of no length must wait while time stands still.
    Slide(1, 0);
    Tweens::Scale(*cup, kZero, 0.2f).SetUnscaled();
    ExpectXAfter(1, 0);
    EXPECT_EQ(cup->LocalScale(), kZero);
}

TEST_F(TweenTest, TurnsTakeTheShortWayUnlessAdded)
{
    cup->SetEuler({0, 170, 0});
    Tweens::RotateLocal(*cup, {0, -150, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // From 170 to -150 the short way is 40 degrees, so the middle is 190, written as -170.
    EXPECT_NEAR(cup->Euler().y, -170, 0.01);
    RunFor(0.5f);
    Tweens::RotateBy(*cup, {0, 360, 0}, 1).SetEase(Ease::Linear);
    RunFor(0.5f);
    // An added turn of 360 is not shortened to nothing: half of it takes -150 to 30.
    EXPECT_NEAR(cup->Euler().y, 30, 0.01);
}

TEST_F(TweenTest, AnAddedTurnGoesAboutTheOwnAxesOrTheWorlds)
{
    // Lying on its side, the cup's own up is the world's right.
    for (const TurnAxes axes : {TurnAxes::Own, TurnAxes::World})
    {
        cup->SetEuler({0, 0, -90});
        Tweens::RotateBy(*cup, {0, 90, 0}, 1, axes).SetEase(Ease::Linear);
        RunFor(1);
        const bool isOwn = axes == TurnAxes::Own;
        // About its own up, the world's right, it tips forward; about the world's up it swings round.
        EXPECT_THAT(cup->Forward(), IsNear(isOwn ? -kUp : kRight, 0.001f));
        EXPECT_THAT(cup->Up(), IsNear(isOwn ? kRight : -kForward, 0.001f));
    }
}

TEST_F(TweenTest, AKeptSequenceReplaysFromItsStart)
{
    const Sequence show(*cup);
    // The first slide ends at 0.5 s, the gap at 1.5 s and the second slide at 2 s, with the punch
    // laid over 0.25 to 0.75 s.
    show.Append(Slide(1, 0.5f).From(0.0f))
        .AppendInterval(1)
        .Append(Slide(-1, 0.5f).OnComplete([&] { ++calls; }))
        .Insert(0.25f, Tweens::PunchScale(*cup, kOne, 0.5f, 5, 1))
        .Keep()
        .Pause();
    ExpectXAfter(1, 0);

    // Cut short in the middle of the punch, which must not leave the cup swollen.
    show.Restart();
    ExpectXAfter(0.3f, 0.6f);
    EXPECT_THAT(cup->LocalScale(), IsNear(Vec3(2), 0.01f));

    for (int run = 1; run <= 2; ++run)
    {
        show.Restart();
        // The marks fall at 0.25, 1.25, 1.75 and 2.75 s: mid-slide, in the gap, halfway from 1 to
        // -1, and past the end.
        ExpectXAfter(0.25f, 0.5f);
        ExpectXAfter(1, 1);
        ExpectXAfter(0.5f, 0);
        ExpectXAfter(1, -1);
        EXPECT_EQ(calls, run);
        EXPECT_EQ(cup->LocalScale(), kOne);
    }
    show.Kill();
    EXPECT_EQ(Alive(), 0);
}

TEST(EaseTest, EveryCurveMeetsItsEndsWithoutAJump)
{
    // The loop ends at the first value without a name, so the enumerators must run from 0 without
    // gaps.
    for (int ease = 0; !EnumName(Ease(ease)).empty(); ++ease)
    {
        EXPECT_NEAR(Eased(Ease(ease), 1e-6f), 0, 2e-5) << EnumName(Ease(ease));
        EXPECT_NEAR(Eased(Ease(ease), 1 - 1e-6f), 1, 2e-5) << EnumName(Ease(ease));
    }
    EXPECT_NEAR(Eased(Ease::OutSine, 1.0f / 3), 0.5, 1e-5);
    EXPECT_NEAR(Eased(Ease::OutBack, 0.58f), 1.1, 1e-3);
}

} // namespace
