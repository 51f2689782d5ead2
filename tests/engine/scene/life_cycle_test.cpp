/*
 * Checks the order in which components wake, start, update and die. `Script` writes its callbacks
 * into a shared static diary, and a function put under a callback's name in `on` runs inside that
 * callback, so a test can change the scene in the middle of a pass. `TakeDiary` hands over what
 * has gathered since the last look, which is why each expectation lists only the newest steps.
 */
#include "engine/tween/tweens.h"
#include "tests/support/script.h"
#include "tests/support/world_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class LifeCycleTest : public WorldTest
{
protected:
    // The scenes name "Script" in their JSON, so the type has to be registered before one is
    // loaded.
    void Configure(WorldSetup& setup) override { setup.componentTypes.Add<Script>(); }

    /// An inactive "A" above "B" and "C"; "D", below "B", is inactive itself.
    void SetUp() override
    {
        WorldTest::SetUp();
        LoadScene(R"([{"name": "A", "active": false, "components": {"Script": {}}, "children": [
            {"name": "B", "components": {"Script": {}}, "children": [
                {"name": "D", "active": false, "components": {"Script": {}}}]},
            {"name": "C", "components": {"Script": {}}}]}])");
        a = At<Script>("A");
        b = At<Script>("A/B");
        c = At<Script>("A/C");
        d = At<Script>("A/B/D");
        Script::diary.clear();
    }

    Ref<Script> a, b, c, d;
};

TEST_F(LifeCycleTest, NestedActivationRunsInsideTheCallThatCausedIt)
{
    // D wakes in the middle of B's `Awake`, so its entries stand before "B.OnEnable". C is
    // switched off before its turn comes and never appears.
    b->on["Awake"] = [&] {
        EXPECT_TRUE(c->Owner().IsActiveInScene()) << "though it has not woken yet";
        d->Owner().SetActive(true);
        c->Owner().SetActive(false);
    };
    a->Owner().SetActive(true);
    EXPECT_THAT(Script::TakeDiary(),
                ElementsAre("A.Awake", "A.OnEnable", "B.Awake", "D.Awake", "D.OnEnable", "B.OnEnable"));

    a->Owner().SetActive(true);
    c->Owner().SetActive(false);
    EXPECT_THAT(Script::TakeDiary(), IsEmpty());

    a->Owner().SetActive(false);
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("A.OnDisable", "B.OnDisable", "D.OnDisable"));
    a->Owner().SetActive(true);
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("A.OnEnable", "B.OnEnable", "D.OnEnable"));
}

TEST_F(LifeCycleTest, AnObjectThatHidesItselfAsItWakesWakesNothingBelowIt)
{
    a->on["Awake"] = [&] { a->Owner().SetActive(false); };
    a->Owner().SetActive(true);
    Step();
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("A.Awake"));

    // Away from the hidden A, C is active by itself and wakes for the first time; going back below
    // A disables it.
    c->Owner().SetParent(nullptr);
    c->Owner().SetParent(a->Owner());
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("C.Awake", "C.OnEnable", "C.OnDisable"));
}

TEST_F(LifeCycleTest, AFrameKeepsItsOrder)
{
    b->Owner().SetActive(false);
    c->Owner().SetActive(false);
    a->Owner().SetActive(true);
    // The values come in as parameters, which the coroutine's frame keeps; captures would stay in
    // the lambda object.
    const auto routine = [](Script& script, Wait wait, const char* name) -> Routine {
        co_await wait;
        script.Note(name);
    };
    a->on["Update"] = [&] { b->Owner().SetActive(true); };
    a->StartRoutine(routine(*a, EndOfFrame(), "EndOfFrame"));
    a->StartRoutine(routine(*a, NextFrame(), "Routine"));
    a->StartRoutine(routine(*a, FixedStep(), "FixedStep"));
    Tweens::Value(*a, 0, 1, 0, [&](float) { a->Note("Tween"); });
    Script::diary.clear();

    // A frame of exactly one fixed step, so that the "FixedStep" routine gets its turn. B wakes
    // inside A's `Update`, but its `Start` waits for the next frame.
    world->Step(Time::kFixedDelta);
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("A.Start", "A.FixedStep", "A.Update", "B.Awake", "B.OnEnable",
                                                 "A.Tween", "A.Routine", "A.LateUpdate", "A.EndOfFrame"));
    a->SetUpdating(false);
    Step();
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("B.Start", "B.Update", "A.LateUpdate", "B.LateUpdate"));

    b->SetEnabled(false);
    // The second round must add nothing: losing focus and quitting are each told once, and not to
    // the disabled B.
    for (int twice = 0; twice < 2; ++twice)
    {
        world->SetFocus(false);
        world->Quit();
    }
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("B.OnDisable", "A.Blur", "A.OnQuit"));
}

TEST_F(LifeCycleTest, ASceneWakesInFileOrderAndFindsWhatHasNotWokenYet)
{
    struct Seeker : Component
    {
        void Awake() override { Script::diary.push_back("found " + Scene::Find<Script>()->Owner().Name()); }
    };
    Object& staged = Scene::Instance().CreateOffstage("");
    Scene::Create("Seeker", staged).Add<Seeker>();
    Scene::Create("Hidden", staged).Add<Script>().Owner().SetActive(false);
    Scene::Create("Manager", staged).Add<Script>();

    // The seeker wakes first and must pass over the inactive "Hidden" to reach "Manager", which
    // has yet to wake.
    Scene::Instance().ReplaceWith(staged);
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("found Manager", "Manager.Awake", "Manager.OnEnable"));
}

TEST_F(LifeCycleTest, ARefToADestroyedObjectStaysEmptyWhenItsSlotIsReused)
{
    a->Owner().SetActive(true);
    const Ref<Object> object = b->Owner();
    const int objects = Scene::Instance().ObjectCount();
    object->Destroy();
    object->Destroy();
    d->Owner().Destroy();
    // Both hooks change the scene while the destroyed objects are being cleared away. C has to go
    // in the same pass, and "Orphan", made below a dying object, must neither wake nor survive:
    // the count falls by B, C and D alone.
    b->on["OnDisable"] = [&] { c->Owner().Destroy(); };
    b->on["OnDestroy"] = [&] { Scene::Create("Orphan", object).Add<Script>(); };
    EXPECT_TRUE(b) << "it lasts until the end of the frame";
    Script::diary.clear();

    world->EndFrame();
    EXPECT_THAT(Script::TakeDiary(), ElementsAre("B.OnDisable", "B.OnDestroy", "C.OnDisable", "C.OnDestroy"));
    EXPECT_EQ(Scene::Instance().ObjectCount(), objects - 3);
    // New objects take up the freed slots, so a reference that looked at the slot alone would now
    // point at a stranger.
    for (int i = 0; i < 10; ++i)
        Spawn<Script>();
    EXPECT_FALSE(object || b || c || d);
    EXPECT_EQ(object, nullptr);
    EXPECT_THROW(object->Name(), Error);
}

TEST_F(LifeCycleTest, AnExceptionEndsOneStepAndIsLoggedWithThePath)
{
    // Each fault ends only its own callback: B is still enabled after its failed `Awake` and still
    // gets `LateUpdate` after its failed `Update`.
    b->on["Awake"] = [] { Ref<Object>()->SetActive(true); };
    b->on["Update"] = [] { List<int>{1}[1]; };
    a->Owner().SetActive(true);
    Step();

    EXPECT_THAT(TakeErrors(), ElementsAre("Script of A/B: used an empty reference to Object",
                                          "Script of A/B: index 1 is outside a list of 1"));
    EXPECT_THAT(Script::TakeDiary(), testing::IsSupersetOf({"B.OnEnable", "C.Awake", "C.Update", "B.LateUpdate"}));
}

} // namespace
