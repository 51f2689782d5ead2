/*
 * Tests how the animator and the clip player move one arm of a small scene, with clips and
 * controllers written as JSON by the tests themselves. The fixture loads the doll inactive, so
 * that a test can set parameters or subscribe before anything runs, then activates it and lets
 * time pass. Most checks compare the arm's offset along X with a value that can be worked out from
 * the keys.
 */
#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/assets/resources.h"
#include "tests/support/world_test.h"

using namespace Engine;
using testing::ElementsAre;
using testing::HasSubstr;

namespace
{

constexpr float kClose = 1e-3f;

/// An arm placed at x = 100, which the clips move along X.
class AnimatorTest : public WorldTest
{
protected:
    // Both files have to be written before `Load`, which reads the controller, and through it the
    // clip "slide", by name.
    void SetUp() override
    {
        WorldTest::SetUp();
        assets.Write("animations/slide.json", R"({"seconds": 1, "interpolation": "Linear",
            "limbs": {"Arm": {"position": {"0": 0, "1": [6, 0, 0]}}}})");
        assets.Write("animations/doll.json", R"({
            "parameters": {"Out": false, "Go": false, "Create": false, "Speed": 1, "Lift": 0},
            "fade": 1,
            "states": {
                "Rest": {},
                "Out": {"clip": {"limbs": {"Arm": {"position": [10, 0, 0], "rotation": [0, 90, 0]}}}},
                "Go": {"speed": "Speed", "clip": {"seconds": 1, "loop": true, "interpolation": "Linear",
                                                  "limbs": {"Arm": {"position": {"0": 0, "0.5": [4, 0, 0]}}}}},
                "Appear": {"clip": "slide"}
            },
            "transitions": [
                {"from": "Appear", "to": "Rest", "atEnd": true, "fade": 0},
                {"from": "Rest", "to": "Appear", "when": {"Create": true}, "fade": 0},
                {"to": "Go", "when": {"Go": true}, "fade": 0},
                {"to": "Out", "when": {"Out": true}},
                {"from": ["Out", "Go"], "to": "Rest"}
            ],
            "blends": {"Lift": {"clip": {"limbs": {"Arm": {"position": [-8, 0, 0]}}}, "fade": 0.5}}
        })");
        Load(R"("Animator": {"controller": "doll"})");
    }

    // The text is spliced into the scene as the doll's components. A test calls this again when it
    // needs other components than those of `SetUp`.
    void Load(const std::string& components)
    {
        LoadScene(R"([{"name": "Doll", "active": false, "components": {)" + components +
                  R"(}, "children": [{"name": "Arm", "position": [100, 0, 0]}]}])");
    }

    static Animator& Doll() { return At<Animator>("Doll"); }
    static void SetActive(bool active) { Scene::Find("Doll")->SetActive(active); }
    static Object& Arm() { return *Scene::Find("Doll/Arm"); }
    // The offset from where the scene placed the arm, so 0 means that no clip moves it and a
    // clip's position of 10 puts it at x = 110.
    static float Reach() { return Arm().LocalPosition().x - 100; }
};

TEST_F(AnimatorTest, CrossFadesAndTurnsBackWithoutAJump)
{
    SetActive(true);
    Doll().SetBool("Out", true);
    // The transition to "Out" names no fade of its own and takes the controller's, one second.
    // Halfway through, the arm has gone 5 of 10 and turned 45 of 90 degrees.
    RunFor(0.5f);
    EXPECT_NEAR(Reach(), 5, kClose);
    EXPECT_THAT(Arm().LocalEuler(), IsNear(Vec3(0, 45, 0), 0.01f));

    Doll().SetBool("Out", false);
    Step();
    // The way back starts from the pose reached, not from the full pose of "Out". The wider
    // tolerance allows for the one step already taken.
    EXPECT_NEAR(Reach(), 5, 0.01f);
    RunFor(1);
    EXPECT_EQ(Reach(), 0);
}

TEST_F(AnimatorTest, LoopsAtTheSpeedOfAParameterUnderABlend)
{
    SetActive(true);
    Doll().SetBool("Go", true);
    // Both flags are set, and the transition to "Go" wins because it stands first in the list.
    Doll().SetBool("Out", true);
    // The loop rises to 4 at 0.5 and falls back to 0 at 1. After 1.75 seconds it is at 0.75 of its
    // second round, halfway down, which gives 2.
    RunFor(1.75f);
    EXPECT_NEAR(Reach(), 2, kClose);
    Doll().SetFloat("Speed", 3);
    // At speed 3 a quarter of a second advances the clip by 0.75, from 0.75 to 1.5, which is the
    // peak of the loop.
    RunFor(0.25f);
    EXPECT_NEAR(Reach(), 4, kClose);

    Doll().SetFloat("Speed", 0);
    Doll().SetFloat("Lift", 1);
    // The clip stands still at 4 while the blend is halfway through its fade of 0.5 seconds. The
    // blend replaces the pose in proportion to its weight: halfway from 4 to -8 is -2.
    RunFor(0.25f);
    EXPECT_NEAR(Reach(), -2, kClose);
    RunFor(1);
    EXPECT_EQ(Reach(), -8);
    // With the speed at 0 and the fade over, nothing is left to advance.
    EXPECT_EQ(AnimationSystem::MovingCount(), 0);
}

TEST_F(AnimatorTest, KeepsWhatIsSetWhileInactiveAndResetsOnDeactivation)
{
    Load(R"("Animator": {"controller": "doll", "parameters": {"Speed": 2}})");
    Doll().SetBool("Out", true);
    // The controller declares no such parameter, so it still reads as false below.
    Doll().SetBool("Unknown", true);
    Doll().SetFloat("Speed", 5);
    SetActive(true);
    RunFor(2);
    EXPECT_TRUE(Doll().GetBool("Out"));
    EXPECT_FALSE(Doll().GetBool("Unknown"));
    EXPECT_EQ(Reach(), 10);

    SetActive(false);
    EXPECT_FALSE(Doll().GetBool("Out"));
    // The value returns to the 2 that the scene gives, neither the 5 set in between nor the
    // controller's own default of 1.
    EXPECT_EQ(Doll().GetFloat("Speed"), 2);
    EXPECT_EQ(Reach(), 0);
    SetActive(true);
    Step();
    EXPECT_EQ(Doll().StateName(), "Rest");
}

TEST_F(AnimatorTest, TellsWhenAStateIsLeftSoThatAOneShotCanClearItsFlag)
{
    std::vector<std::string> left;
    Doll().StateLeft.Subscribe(Doll(), [&](std::string_view state) {
        left.emplace_back(state);
        // Were the flag still set, "Rest" would lead straight back to "Appear" and the clip would
        // run again.
        if (state == "Appear")
            Doll().SetBool("Create", false);
    });
    SetActive(true);
    Doll().SetBool("Create", true);
    RunFor(1);
    EXPECT_EQ(Reach(), 6);
    RunFor(3);
    // Three more seconds are time enough for further rounds, so two names show that the clip ran
    // once.
    EXPECT_THAT(left, ElementsAre("Rest", "Appear"));
    EXPECT_EQ(AnimationSystem::MovingCount(), 0);

    // The doll is switched off from inside the notification, in the middle of a transition. The
    // arm must still go back to its place, and nothing may be left moving.
    Doll().StateLeft.Subscribe(Doll(), [](std::string_view) { SetActive(false); });
    Doll().SetBool("Go", true);
    Step(5);
    EXPECT_EQ(Reach(), 0);
    EXPECT_EQ(AnimationSystem::MovingCount(), 0);
}

TEST_F(AnimatorTest, PlayRestartsAStateAndLeavesOtherChannelsAlone)
{
    Doll().Play("Appear");
    SetActive(true);
    Arm().SetLocalScale(Vec3(3));
    Arm().SetLocalEuler({0, 0, 30});
    RunFor(0.5f);
    Doll().Play("Appear");
    // A quarter of a second after the restart the arm is at 6 * 0.25 = 1.5. Without the restart it
    // would be at 4.5.
    RunFor(0.25f);
    EXPECT_NEAR(Reach(), 1.5f, kClose);
    // "slide" has keys for the position alone, so the scale and the rotation set by hand must
    // survive.
    EXPECT_EQ(Arm().LocalScale(), Vec3(3));
    EXPECT_THAT(Arm().LocalEuler(), IsNear(Vec3(0, 0, 30)));

    Doll().Play("Logo");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("has no state \"Logo\"")));
}

TEST_F(AnimatorTest, AClipPlayerPlaysOnceAndHoldsTheEnd)
{
    Load(R"("ClipPlayer": {"clip": "slide", "playOnEnable": true})");
    auto& player = At<ClipPlayer>("Doll");
    SetActive(true);
    RunFor(2);
    // The clip lasts one second and does not loop, so after two seconds the arm rests on the last
    // key.
    EXPECT_EQ(Reach(), 6);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(AnimationSystem::MovingCount(), 0);

    player.Play();
    RunFor(0.5f);
    EXPECT_NEAR(Reach(), 3, kClose);
    player.Stop();
    Step();
    // Stopping gives the arm back its own place, unlike reaching the end, which holds the last
    // pose.
    EXPECT_EQ(Reach(), 0);
}

TEST_F(AnimatorTest, SmoothKeysDoNotOvershootAndRunOnAcrossTheSeam)
{
    // There are no keys at 0 or 1, so the curve from the key at 0.9 to the one at 0.1 has to run
    // across the seam.
    assets.Write("animations/wave.json", R"({"seconds": 1, "loop": true,
        "limbs": {".": {"position": {"0.1": 0, "0.2": 10, "0.6": 10, "0.7": -10, "0.9": -5}}}})");
    const Keyframes& wave = Resources::Load<AnimationClip>("wave")->Tracks()[0];
    for (int percent = 0; percent <= 100; ++percent)
        EXPECT_LE(std::abs(wave.At(static_cast<float>(percent) / 100).x), 10 + kClose);
    EXPECT_THAT(wave.At(1), IsNear(wave.At(0)));
    // Compares the change over the last thousandth with that over the first, so the slope has to
    // match at the seam as well as the value.
    EXPECT_THAT(wave.At(1) - wave.At(0.999f), IsNear(wave.At(0.001f) - wave.At(0), kClose));
}

TEST_F(AnimatorTest, BadDataNamesFileAndField)
{
    // Each pair holds the inside of a controller's JSON object and a part of the message expected.
    // The last one is sound in itself, but the scene has no limb called "Tail".
    const std::pair<std::string, std::string> faults[]{
        {R"("states": {})", R"(bad.json, field "states": a controller needs a state)"},
        {R"("states": {"A": {"speed": "Pace"}})", R"("states.A.speed": there is no parameter "Pace")"},
        {R"("states": {"A": {}}, "transitions": [{"to": "B"}])", R"("transitions[0].to": there is no state "B")"},
        {R"("states": {"A": {"clip": {"limbs": {".": {"scale": {"0": 0, "1": 1}}}}}})", R"(clip.seconds": must be)"},
        {R"("states": {"A": {"clip": {"limbs": {".": {"scale": {"1": 0, "0": 1}}}}}})", R"(scale.0": keys must be)"},
        {R"("states": {"A": {"clip": {"limbs": {"Tail": {"scale": 2}}}}})", R"(controller": it animates "Tail")"},
    };
    for (const auto& [controller, message] : faults)
    {
        assets.Write("animations/bad.json", "{" + controller + "}");
        // The error has to come while the scene loads, before the doll is ever activated.
        EXPECT_THAT([&] { Load(R"("Animator": {"controller": "bad"})"); },
                    testing::ThrowsMessage<DataError>(HasSubstr(message)));
    }
}

} // namespace
