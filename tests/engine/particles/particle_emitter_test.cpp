/*
 * Checks when emitters give birth, stop and fall idle, and where their particles fly, by building
 * small scenes from JSON and stepping the world by hand. The fixture makes an effect with an
 * optional child, so that a call on the parent can be followed down. The sheet test needs no world
 * and compares plain numbers, while the last test reads pixels from a rendered shot.
 */
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/particles/particle_emitter.h"
#include "engine/particles/particle_system.h"
#include "tests/support/picture_test.h"

using namespace Engine;
using testing::SizeIs;

namespace
{

class ParticleEmitterTest : public WorldTest
{
protected:
    ParticleEmitter& Load(const std::string& fields, const std::string& childFields = "")
    {
        const std::string child = R"({"name": "Child", "components": {"ParticleEmitter": {)" + childFields + "}}}";
        LoadScene(R"([{"name": "Effect", "components": {"ParticleEmitter": {)" + fields + R"(}}, "children": [)" +
                  (childFields.empty() ? "" : child) + "]}]");
        return At<ParticleEmitter>("Effect");
    }
};

TEST_F(ParticleEmitterTest, AnEffectHidesItselfAfterItsLastParticleAndPlaysAgainWhenShown)
{
    ParticleEmitter& effect =
        Load(R"("hideWhenDone": true, "duration": 0.1, "bursts": [{"count": 5}], "lifetime": 0.2)",
             R"("duration": 0.6, "bursts": [{"time": 0.5, "count": 2}], "lifetime": 0.5)");
    // The child decides the end: its burst at 0.5 s lives for 0.5 s, so the last particles go at
    // about 1.0 s. One step and 0.9 s fall short of that, and another 0.2 s pass it. The second
    // round shows that a hidden effect can be played anew.
    for (int round = 0; round < 2; ++round)
    {
        effect.Owner().SetActive(true);
        Step();
        EXPECT_THAT(effect.Particles(), SizeIs(5));
        RunFor(0.9f);
        EXPECT_TRUE(effect.Owner().IsActive());
        RunFor(0.2f);
        EXPECT_FALSE(effect.Owner().IsActive());
        EXPECT_EQ(ParticleSystem::Instance().BusyCount(), 0);
    }
    // This holds only while the shared generator stands where a fresh one with seed 1 does, so a
    // single draw by the effects above would break it.
    EXPECT_EQ(Random::Range(0, 1'000'000), RandomGenerator(1).Range(0, 1'000'000));
}

TEST_F(ParticleEmitterTest, PlayAndStopReachTheChildrenAndLetParticlesLiveOn)
{
    const std::string trail = R"("loop": true, "playOnEnable": false, "perSecond": 60, "lifetime": 0.5)";
    ParticleEmitter& effect = Load(trail, trail);
    const ParticleEmitter& child = At<ParticleEmitter>("Effect/Child");
    EXPECT_EQ(ParticleSystem::Instance().BusyCount(), 0);

    effect.Owner().SetActive(false);
    // Called while the object is hidden; with `playOnEnable` off, this call is the reason it plays
    // once shown.
    effect.Play();
    effect.Owner().SetActive(true);
    RunFor(3);
    EXPECT_TRUE(child.IsPlaying());

    effect.Stop();
    Step();
    EXPECT_FALSE(effect.IsPlaying() || child.IsPlaying());
    // 60 births a second, each living for 0.5 s, leave about 30 alive.
    EXPECT_NEAR(child.Particles().size(), 30, 1);
    RunFor(0.6f);
    EXPECT_EQ(ParticleSystem::Instance().BusyCount(), 0);
}

TEST_F(ParticleEmitterTest, BirthsDoNotDependOnTheFrameRate)
{
    const struct
    {
        std::string fields;
        size_t born;
    } cases[] = {
        {R"("perSecond": 10.5)", 10},
        {R"("perSecond": 10.2, "loop": true)", 20},
        {R"("bursts": [{"time": 0.05, "count": 2}], "duration": 0.1, "loop": true)", 40},
        {R"("perSecond": 1000, "maxParticles": 7)", 7},
    };
    // A lifetime of 9 s outlasts the 2 s run, so the number alive is the number born. Eight frames
    // last 0.25 s each, longer than two whole loops of 0.1 s, yet must give the same 20 loops of 2
    // as 200 short frames.
    for (const auto& [fields, born] : cases)
        for (const int frames : {8, 200})
        {
            const ParticleEmitter& effect = Load(fields + R"(, "lifetime": 9)");
            for (int i = 0; i < frames; ++i)
                world->Step(2.0f / static_cast<float>(frames));
            EXPECT_THAT(effect.Particles(), SizeIs(born)) << fields << " in " << frames << " frames";
        }
}

TEST_F(ParticleEmitterTest, AWalkLeavesATrailAndATeleportNone)
{
    const ParticleEmitter& dust = Load(R"("loop": true, "perMetre": 2, "speed": 0)");
    // The repeated 0 is a frame without movement, the metre to 1 gives two particles, and the leap
    // of 49 m must give none, where 2 per metre would make 98.
    for (const float x : {0.0f, 0.0f, 1.0f, 50.0f})
    {
        dust.Transform().SetPosition({x, 0, 0});
        Step();
    }
    ASSERT_THAT(dust.Particles(), SizeIs(2));
    EXPECT_THAT(dust.Particles()[0].position, IsNear(Vec3(1, 0, 0)));
}

TEST_F(ParticleEmitterTest, AScaleSetAfterTheEffectWasShownScalesItsFlight)
{
    const ParticleEmitter& effect = Load(R"("bursts": [{}], "speed": 4, "gravity": 4, "lifetime": 2)");
    effect.Transform().SetLocalScale(Vec3(3));
    // The first step brings the burst and the other 60 make one second of flight: 4 * 1 - 4 * 1 /
    // 2 = 2 up, which the scale of 3 turns into 6.
    Step(61);
    ASSERT_THAT(effect.Particles(), SizeIs(1));
    EXPECT_THAT(effect.Particles()[0].position, IsNear(Vec3(0, 6, 0), 0.01f));
    EXPECT_FLOAT_EQ(effect.Particles()[0].size, 3);
}

TEST_F(ParticleEmitterTest, AnEmitterOffTheWorldsClockMovesOnlyWhenAdvancedAndRealTimeOnesIgnoreTheScale)
{
    const std::string burst = R"("bursts": [{"count": 2}], "speed": 1, "lifetime": 9)";
    ParticleEmitter& effect = Load(burst, burst + R"(, "unscaledTime": true)");
    ParticleEmitter& child = At<ParticleEmitter>("Effect/Child");
    Step();
    effect.SetSteppedByWorld(false);
    const Vec3 before = effect.Particles()[0].position;
    Time::SetScale(0);
    RunFor(1);
    EXPECT_EQ(effect.Particles()[0].position, before) << "its clock is its holder's";
    EXPECT_GT(child.Particles()[0].position.y, 0.9f) << "a real-time effect runs on with the game stopped";
    effect.Advance(0.5f);
    EXPECT_NEAR(effect.Particles()[0].position.y - before.y, 0.5f, 0.01f);

    // Without its children, a replay leaves them as they are.
    effect.Stop(false);
    // Particles live for 9 s here, so without the clear the two old ones would still be counted
    // beside the two new ones.
    effect.Clear(false);
    effect.Play(false);
    effect.Advance(0.02f);
    EXPECT_THAT(effect.Particles(), SizeIs(2));
    EXPECT_GT(child.Particles()[0].position.y, 0.9f);
}

TEST(ParticleSheetTest, EachShareOfALifeShowsItsTile)
{
    const struct
    {
        SheetAnimation animation;
        int rowIndex;
        float cycleCount;
        float framesAtDeath;
        float ageShare;
        int frame;
    } cases[] = {
        {SheetAnimation::WholeSheet, 0, 1, 0, 0, 0},       {SheetAnimation::WholeSheet, 0, 1, 0, 0.8f, 4},
        {SheetAnimation::WholeSheet, 0, 2, 0, 0.8f, 3},    // the second pass, three fifths through
        {SheetAnimation::WholeSheet, 0, 1, 0.5f, 0.1f, 3}, // half a share ahead
        {SheetAnimation::SingleRow, 1, 1, 0, 0.4f, 4},     // the second of the three tiles of the second row
        {SheetAnimation::SingleRow, 1, 1, 0, 0.99f, 5},
    };
    // Age 0.8 over two cycles is 1.6, whose fraction 0.6 times six tiles is 3.6, so tile 3. A
    // single row counts its own three tiles from the row's first: 0.4 * 3 = 1.2 gives 3 + 1 = 4.
    for (const auto& c : cases)
    {
        ParticleSheet sheet{.animation = c.animation,
                            .tiles = {3, 2},
                            .rowIndex = c.rowIndex,
                            .cycleCount = c.cycleCount,
                            .framesAtDeath = c.framesAtDeath};
        const float cycle = sheet.CycleAt(c.ageShare);
        EXPECT_EQ(sheet.FrameAt(cycle), c.frame) << c.ageShare << " with " << c.cycleCount << " cycles";
        EXPECT_TRUE(cycle >= 0 && cycle < 1) << cycle;
    }
    ParticleSheet curved{.tiles = {2, 2}, .frameOverTime = Curve({{0, 0.5f}, {1, 0.5f}})};
    EXPECT_EQ(curved.FrameAt(curved.CycleAt(0.9f)), 2) << "a flat curve holds one tile";
}

using ParticlePictureTest = PictureTest;

TEST_F(ParticlePictureTest, ALocalParticleGoesWithItsEmitterAndFades)
{
    assets.Write("models/bit.json", R"({"parts": [{"box": [1, 1, 1], "color": "#FFF", "shading": "Unlit"}]})");
    LoadScene(R"([{"name": "Effect", "components": {"ParticleEmitter": {
        "model": "bit", "space": "Local", "bursts": [{}], "speed": 0, "colors": ["#F00"],
        "colorOverLife": ["#FFF", "#FFF", "#FFF0"]}}}])");
    Camera& camera = AddGameCamera();
    camera.SetBackground({0, 0, 1});
    Step();
    // Moved after the burst, so the pixel at the new place is red only if the particle came along.
    Scene::Find("Effect")->SetPosition({3, 0, 0});
    const Int2 pixel(camera.WorldToScreen({3, 0, 0}));
    EXPECT_THAT(Shoot().At(pixel), IsColor("#F00"));
    RunFor(0.75f);
    // Three colours spread over the life put 0.75 halfway between the last two: alpha 0.5 of red
    // over blue gives #800080.
    EXPECT_THAT(Shoot().At(pixel), IsColor("#800080"));
}

} // namespace
