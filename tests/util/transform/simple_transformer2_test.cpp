/*
 * Checks a tweener that moves any object between poses marked in the scene, along curves found by
 * key. The fixture loads the markers, the curves and a cup to move, and counts finished tweens
 * through a callback. The tests start a change, run time to its middle and past its end, and
 * compare both with values worked out from the markers. They also cover failures, Bezier flights
 * on two clocks, and shaking.
 */
#include "engine/math/rotation.h"
#include "tests/support/world_test.h"
#include "util/transform/simple_transform_info.h"
#include "util/transform/simple_transformer2.h"
#include "util/util_components.h"

using namespace Engine;
using Quillet::Util::SimpleTF::SimpleTransformer2;
using EOption = SimpleTransformer2::EOption;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

// Loads markers and curves into the tweener, with null entries among them that must do no harm.
// The curve "over" rises to 2 at half time and comes back to 1 at the end, for the test of
// overshooting.
class TransformerTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override { Quillet::AddUtilComponents(setup.componentTypes); }

    void SetUp() override
    {
        WorldTest::SetUp();
        // "Aa" and "BB" share a 32-bit string hash; the later "B" marker replaces the earlier one.
        LoadScene(R"([
            {"name": "Tweener", "components": {"SimpleTransformer2": {
                "_infos": ["/A", "/B", "/Aa", "/BB", null, "/B2"],
                "_curves": [{"Key": "line", "Curve": "Linear"}, {"Key": "over", "Curve": [[0, 0], [0.5, 2], [1, 1]]},
                            null]}}},
            {"name": "A", "position": [0, 0, 0], "components": {"SimpleTransformInfo": {"Key": "A"}}},
            {"name": "B", "position": [10, 0, 0], "components": {"SimpleTransformInfo": {"Key": "B"}}},
            {"name": "Aa", "position": [1, 1, 1], "components": {"SimpleTransformInfo": {"Key": "Aa"}}},
            {"name": "BB", "position": [2, 2, 2], "components": {"SimpleTransformInfo": {"Key": "BB"}}},
            {"name": "B2", "position": [4, 0, 0], "rotation": [0, 90, 0], "scale": 3,
             "components": {"SimpleTransformInfo": {"Key": "B"}}},
            {"name": "Cup"}
        ])");
        tweener = &At<SimpleTransformer2>("Tweener");
        cup = Scene::Find("Cup");
    }

    Ref<SimpleTransformer2> tweener;
    Ref<Object> cup;
    int calls = 0;
    // The callback holds a pointer to the fixture and adds one per call, so a test sees a missing
    // call as well as a double one.
    SimpleTransformer2::DoneCallback Done()
    {
        return [this] { ++calls; };
    }
};

TEST_F(TransformerTest, KeysAreMatchedByTheirTextAndTheLastMarkerOfAKeyWins)
{
    EXPECT_THAT(tweener->GetPosition("Aa"), IsNear(Vec3(1)));
    EXPECT_THAT(tweener->GetPosition("BB"), IsNear(Vec3(2)));
    // These values come from the object B2, whose marker also has the key "B" and stands later in
    // the list.
    EXPECT_THAT(tweener->GetPosition("B"), IsNear(Vec3(4, 0, 0)));
    EXPECT_THAT(tweener->GetRotation("B"), IsNear(Vec3(0, 90, 0)));
    EXPECT_THAT(tweener->GetScale("B"), IsNear(Vec3(3)));
    for (const std::string_view missing : {"", "C"})
    {
        EXPECT_FALSE(tweener->GetTransform(missing));
        EXPECT_THAT(tweener->GetRotation(missing), IsNear(Vec3(0)));
        // A missing marker gives a scale of zero, not one, so the result can't be used as a
        // neutral scale.
        EXPECT_THAT(tweener->GetScale(missing), IsNear(Vec3(0)));
        EXPECT_EQ(tweener->GetCurve(missing), nullptr);
    }
}

TEST_F(TransformerTest, EachChoiceOfPropertiesMovesOnlyThoseAlongTheCurve)
{
    // The options are bits: 1 is position, 2 rotation and 4 scale. So 3 moves and turns, and 7
    // does all three.
    const struct
    {
        int option;
        bool moves, turns, grows;
    } cases[] = {{7, true, true, true},   {3, true, true, false},  {5, true, false, true}, {6, false, true, true},
                 {1, true, false, false}, {2, false, true, false}, {4, false, false, true}};
    for (const auto& change : cases)
    {
        // The case before left the cup at the end pose, so it starts afresh here.
        cup->SetPosition(Vec3(0));
        cup->SetRotation(kNoRotation);
        cup->SetLocalScale(Vec3(1));
        const RoutineHandle handle = tweener->Change(cup, EOption(change.option), 1, "B", "line", Done());
        ASSERT_TRUE(handle) << change.option;
        RunFor(0.5f);
        // Half way to B: x from 0 to 4 gives 2, the turn from 0 to 90 degrees gives 45, and the
        // scale from 1 to 3 gives 2. A property that wasn't chosen must keep its starting value.
        EXPECT_NEAR(cup->Position().x, change.moves ? 2 : 0, 0.05) << change.option;
        EXPECT_NEAR(cup->Euler().y, change.turns ? 45 : 0, 1) << change.option;
        EXPECT_NEAR(cup->LocalScale().x, change.grows ? 2 : 1, 0.05) << change.option;
        RunFor(0.6f);
        // The handle turns false once the tween has ended, here at least 0.1 s after its duration.
        EXPECT_FALSE(handle);
        EXPECT_FLOAT_EQ(cup->Position().x, change.moves ? 4 : 0) << change.option;
        EXPECT_FLOAT_EQ(cup->LocalScale().x, change.grows ? 3 : 1) << change.option;
    }
    EXPECT_EQ(calls, 7);
}

TEST_F(TransformerTest, TheEndIsFollowedAndOvershootsOnlyUnclamped)
{
    cup->SetPosition(Vec3(0));
    tweener->Change(cup, EOption::Position, 1, "A", "B", "line", Done(), true);
    RunFor(0.5f);
    Scene::Find("B2")->SetPosition({8, 0, 0}); // the begin stays at A, the end moves on
    Step();
    // The position is worked out afresh from both markers in each frame: one frame past the middle
    // it is that share of 8, the new distance, and not of the old 4.
    EXPECT_NEAR(cup->Position().x, 8 * (0.5f + kFrame), 0.01);

    for (const bool isClamped : {true, false})
    {
        cup->SetPosition(Vec3(0));
        tweener->Change(cup, EOption::Position, 1, "A", "B", "over", Done(), isClamped);
        RunFor(0.5f);
        // At half time the curve gives 2. Clamped, that counts as 1 and the cup is at the end, x =
        // 8; unclamped it flies on to 16. Both come to rest at 8, as the curve ends on 1.
        EXPECT_NEAR(cup->Position().x, isClamped ? 8 : 16, 0.4) << isClamped;
        RunFor(0.6f);
        EXPECT_FLOAT_EQ(cup->Position().x, 8);
    }
}

TEST_F(TransformerTest, ANonPositiveDurationEndsWithinTheCall)
{
    // No step is run in this test: the end pose is set and the callback made before Change
    // returns, and the empty handle says that nothing is left to wait for.
    EXPECT_FALSE(tweener->Change(cup, EOption::Scale, 0, "B", "line", Done()));
    EXPECT_EQ(calls, 1);
    EXPECT_THAT(cup->LocalScale(), IsNear(Vec3(3)));

    tweener->ChangeImmediate(cup, EOption::Position, "BB");
    EXPECT_THAT(cup->Position(), IsNear(Vec3(2)));
}

TEST_F(TransformerTest, FailuresLogCallBackAndReturnNoHandle)
{
    // Each call fails for one reason: no target, a key that is missing, a key that matches
    // nothing, or an option without any property. The callback still comes, so a caller who
    // continues from it isn't left waiting.
    const struct
    {
        std::function<RoutineHandle()> call;
        std::string message;
    } cases[] = {
        {[&] { return tweener->Change(nullptr, EOption::Position, 1, "B", "line", Done()); },
         "타겟을 찾을 수 없습니다."},
        {[&] { return tweener->Change(cup, EOption::Position, 1, "", "B", "line", Done(), true); },
         "시작 정보의 키가 없습니다."},
        {[&] { return tweener->Change(cup, EOption::Position, 1, "", "line", Done()); }, "끝 정보의 키가 없습니다."},
        {[&] { return tweener->Change(cup, EOption::Position, 1, "B", "", Done()); }, "커브 정보의 키가 없습니다."},
        {[&] { return tweener->Change(cup, EOption::Position, 1, "C", "B", "line", Done(), true); },
         "[SimpleTransformer2.Change] 시작 정보를 찾을 수 없습니다. key: C"},
        {[&] { return tweener->Change(cup, EOption::Position, 1, "C", "line", Done()); },
         "끝 정보를 찾을 수 없습니다. key: C"},
        {[&] { return tweener->Change(cup, EOption::Position, 1, "B", "wobbly", Done()); },
         "커브 정보를 찾을 수 없습니다. key: wobbly"},
        {[&] { return tweener->Change(cup, EOption(0), 1, "B", "line", Done()); },
         "[SimpleTransformer2.Change] 해당 옵션을 실행할 수 없습니다. option: 0"},
        {[&] { return tweener->ChangePositionBezier(cup, {}, 1, "", "B", "line", Done()); },
         "[SimpleTransformer2.ChangeBezier] 중간 정보의 키가 없습니다."},
        {[&] { return tweener->ChangePositionBezier(cup, {}, 1, "A", "C", "line", Done()); },
         "[SimpleTransformer2.ChangeBezier] 끝 정보를 찾을 수 없습니다. key: C"},
    };
    for (const auto& failure : cases)
    {
        // Set back for each case, so that a count of 1 belongs to this call alone.
        calls = 0;
        EXPECT_FALSE(failure.call()) << failure.message;
        EXPECT_EQ(calls, 1) << failure.message;
        // The matcher also demands that there is just one error, so a failure must not be reported
        // twice.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(failure.message)));
    }
    // This variant takes no callback; the log is the sign of its failure.
    tweener->ChangeImmediate(cup, EOption::Position, "C");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("[SimpleTransformer2.ChangeImmediate] 해당 키의 정보를 찾을 수 "
                                                    "없습니다. key: C")));
}

TEST_F(TransformerTest, ABezierFlightIsFixedAtItsStartOnEitherClock)
{
    // Weights at 0.5 are 0.25, 0.5 and 0.25: x = 0.5 * 5 + 0.25 * 10 = 5 and y = 0.5 * 10 = 5.
    EXPECT_THAT(SimpleTransformer2::LerpBezier(Vec3(0), {5, 10, 0}, {10, 0, 0}, 0.5f), IsNear(Vec3(5, 5, 0)));
    // The time isn't clamped. At 2 the weights are 1, -4 and 4: x = -4 * 5 + 4 * 10 = 20 and y =
    // -4 * 10 = -40.
    EXPECT_THAT(SimpleTransformer2::LerpBezier(Vec3(0), {5, 10, 0}, {10, 0, 0}, 2), IsNear(Vec3(20, -40, 0)));

    for (const auto timeBase :
         {SimpleTransformer2::EUpdateOption::Update, SimpleTransformer2::EUpdateOption::FixedUpdate})
    {
        cup->SetPosition(Vec3(0));
        // Puts the middle point back, since the pass before moved it away.
        Scene::Find("BB")->SetPosition({0, 4, 0});
        tweener->ChangePositionBezier(cup, timeBase, 1, "BB", "B", "line", Done());
        Scene::Find("BB")->SetPosition({0, 100, 0}); // too late to bend the flight
        RunFor(0.5f);
        // Half way, the middle point (0, 4, 0) counts 0.5 and the end (4, 0, 0) counts 0.25, which
        // gives (1, 2, 0). Had the flight followed the marker to 100, y would be 50.
        EXPECT_THAT(cup->Position(), IsNear(Vec3(1, 2, 0), 0.1f));
        RunFor(0.6f);
        EXPECT_THAT(cup->Position(), IsNear(Vec3(4, 0, 0)));
    }
    EXPECT_EQ(calls, 2);
}

TEST_F(TransformerTest, AShakeSwingsOnAHorizontalCircleAndComesHome)
{
    // The range shrinks by the ratio with each swing: 2 * 0.5 * 0.5 * 0.5 = 0.25. With no swing it
    // stays 2, and with a huge count it runs down to 0.
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2, 0.5f, 3), 0.25f);
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2, 0.5f, 0), 2);
    EXPECT_FLOAT_EQ(SimpleTransformer2::CalcShakeToLargeRange(2, 0.5f, std::numeric_limits<int>::max()), 0);

    cup->SetPosition({0, 1, 0});
    // Neither zero swings nor a null target may move the cup or break the step that follows.
    tweener->Shake(cup, 1, 0, 1, 0.5f, true);
    tweener->Shake(nullptr, 1, 3, 1, 0.5f, true);
    Step();
    EXPECT_THAT(cup->Position(), IsNear(Vec3(0, 1, 0)));

    tweener->Shake(cup, 0.9f, 3, 1, 0.5f, true);
    float farthest = 0;
    // Three swings share the 0.9 s, 0.3 s each, and the way home takes one more: 1.2 s, or 72
    // frames.
    for (int frame = 0; frame < 72; ++frame) // four swings of 0.3 s
    {
        Step();
        // The shake stays in the horizontal plane, so the height must not change in any frame.
        EXPECT_FLOAT_EQ(cup->Position().y, 1);
        farthest = std::max(farthest, glm::length(Vec2(cup->Position().x, cup->Position().z)));
    }
    // The small excess over the range of 1 allows for rounding. The lower bound makes sure that
    // the cup really swung out.
    EXPECT_LE(farthest, 1.0001f);
    EXPECT_GT(farthest, 0.5f);
    EXPECT_LT(glm::length(Vec2(cup->Position().x, cup->Position().z)), 0.05f);

    tweener->Shake(cup, 0, 3, 1, 0.5f, false); // no time at all: nothing to wait for
    // The check is that these steps return: a duration of zero must not keep the shake looping.
    Step(2);
}

} // namespace
