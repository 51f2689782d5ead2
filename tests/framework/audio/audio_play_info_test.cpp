/*
 * Plays short generated clips on real sound sources and checks three things around them: records
 * of single plays, 3D options put on a source, and a list that groups plays by key. A test starts
 * the source first and then builds the record from it, handing both the same delay. Time moves on
 * through RunFor and Step, so the clip lengths written by the fixture (0.1, 1 and 2 seconds)
 * decide which plays are over at a check.
 */
#include "engine/assets/resources.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/sound_source.h"
#include "framework/audio/audio_play_info.h"
#include "framework/audio/audio_play_list.h"
#include "framework/audio/play_option_3d.h"
#include "tests/framework/audio/audio_test.h"

using namespace Quillet::Core::Audio;

namespace
{

class AudioPlayInfoTest : public AudioTest
{
protected:
    // The record is not made here: a caller that passes a delay must hand the same delay to
    // AudioPlayInfo.
    static Engine::SoundSource& Playing(std::string_view clip, bool loops, float delay = 0)
    {
        auto& source = Spawn<Engine::SoundSource>();
        source.SetClip(Engine::Resources::Load<Engine::SoundClip>(clip));
        source.SetLoop(loops);
        source.Play(delay);
        return source;
    }
};

TEST_F(AudioPlayInfoTest, ALoopingPlayLastsUntilItsSourceStopsOrChangesClip)
{
    const struct
    {
        const char* name;
        void (*end)(Engine::SoundSource& source);
    } cases[] = {
        {"stopped", [](Engine::SoundSource& source) { source.Stop(); }},
        {"given another clip",
         [](Engine::SoundSource& source) {
             source.SetClip(Engine::Resources::Load<Engine::SoundClip>("long"));
             source.Play();
         }},
        {"destroyed", [](Engine::SoundSource& source) { source.Owner().Destroy(); }},
    };
    for (const auto& [name, end] : cases)
    {
        // A fresh world per case, since the last case destroys the object that carries the source.
        Restart();
        Engine::SoundSource& source = Playing("second", true);
        const AudioPlayInfo play(source, 0);
        // Three times the length of the clip, so it is the loop that keeps the play alive.
        RunFor(3);
        EXPECT_TRUE(play.IsPlaying()) << name;
        end(source);
        // From here on the record alone is asked, because `source` may refer to a destroyed
        // object.
        Step();
        EXPECT_FALSE(play.IsPlaying()) << name;
    }
}

TEST_F(AudioPlayInfoTest, AOneShotPlayEndsWithItsTimeEvenIfTheSourceStartsOver)
{
    Engine::SoundSource& source = Playing("second", false, 0.5f);
    const AudioPlayInfo play(source, 0.5f);
    // Half a second of delay plus the one-second clip.
    EXPECT_NEAR(play.FinishAt(), Engine::Time::Now() + 1.5, 1e-6);

    RunFor(1.4f);
    EXPECT_TRUE(play.IsPlaying());
    // Starts over at 1.4 s. At 1.6 s the source is 0.2 s into its second run, while the record
    // ended at 1.5 s.
    source.Play();
    RunFor(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_FALSE(play.IsPlaying());

    // Stopping a play that is over leaves the source alone.
    play.Stop();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_TRUE(source.Clip());
}

TEST_F(AudioPlayInfoTest, StoppingAPlayTakesTheClipOffItsSource)
{
    Engine::SoundSource& source = Playing("second", true);
    const AudioPlayInfo play(source, 0);
    play.Stop();
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_FALSE(source.Clip());

    // A default record has no source, and stopping it must do nothing.
    const AudioPlayInfo nothing;
    EXPECT_FALSE(nothing.IsPlaying());
    EXPECT_FALSE(nothing.Source());
    nothing.Stop();
}

TEST_F(AudioPlayInfoTest, AnOptionSetsTheSourcesPlaceAndSpaceWithinLimits)
{
    Engine::SoundSource& source = Spawn<Engine::SoundSource>();
    const PlayOption3D option{.WorldPosition = {1, 2, 3},
                              .SpatialBlend = 1,
                              .DopplerLevel = 9,
                              .Spread = 400,
                              .RolloffMode = Engine::Rolloff::Linear,
                              .MinDistance = 2,
                              .MaxDistance = 9};
    EXPECT_TRUE(option.ApplyOption(source));
    EXPECT_THAT(source.Transform().Position(), IsNear(Engine::Vec3(1, 2, 3)));
    // A reference, so it also shows what the second ApplyOption below changes.
    const Engine::SoundSpace& space = source.Space();
    EXPECT_EQ(space.blend, 1);
    // The 9 asked for is cut to 5, and the spread of 400 below to 360.
    EXPECT_EQ(space.dopplerLevel, 5);
    EXPECT_EQ(space.spread, 360);
    EXPECT_EQ(space.rolloff, Engine::Rolloff::Linear);
    EXPECT_EQ(space.minDistance, 2);
    EXPECT_EQ(space.maxDistance, 9);

    // The extra parentheses keep the macro from splitting the braces at their comma. Both values
    // are raised to the lower limit, 0.
    EXPECT_TRUE((PlayOption3D{.DopplerLevel = -1, .Spread = -10}.ApplyOption(source)));
    EXPECT_EQ(space.dopplerLevel, 0);
    EXPECT_EQ(space.spread, 0);

    EXPECT_FALSE(option.ApplyOption(nullptr));
}

TEST_F(AudioPlayInfoTest, OptionsCompareTheirPlacesApproximately)
{
    const PlayOption3D standard = PlayOption3D::GenerateDefaultOption();
    EXPECT_EQ(standard.DopplerLevel, 1);
    EXPECT_EQ(standard.MinDistance, 1);
    EXPECT_EQ(standard.MaxDistance, 500);
    EXPECT_NE(standard, PlayOption3D::Empty());
    EXPECT_EQ(PlayOption3D(), PlayOption3D::Empty());

    PlayOption3D nudged = standard;
    nudged.WorldPosition.x += 1e-6f;
    EXPECT_EQ(nudged, standard);
    // Options that compare equal must hash alike, or a hashed container would miss them.
    EXPECT_EQ(std::hash<PlayOption3D>()(nudged), std::hash<PlayOption3D>()(standard));
    nudged.WorldPosition.x += 0.01f;
    EXPECT_NE(nudged, standard);
    PlayOption3D wider = standard;
    wider.Spread = 1;
    EXPECT_NE(wider, standard);
}

TEST_F(AudioPlayInfoTest, ThePlayListStopsByKeyAndForgetsWhatHasEnded)
{
    AudioPlayList list;
    // Both hold 0, so the two keys differ by address and not by value.
    const int me = 0;
    const int other = 0;
    Engine::SoundSource& mine = Playing("second", true);
    Engine::SoundSource& brief = Playing("clip_00", false);
    Engine::SoundSource& theirs = Playing("second", true);
    list.AddPlayDict(&me, AudioPlayInfo(mine, 0));
    list.AddPlayDict(&me, AudioPlayInfo(brief, 0));
    list.AddPlayDict(&other, AudioPlayInfo(theirs, 0));
    EXPECT_EQ(list.PlaysOf(&me).size(), 2u);

    // Longer than the 0.1 s of "clip_00". Its entry goes with the update, while the looping play
    // stays.
    RunFor(0.5f);
    list.UpdatePlayDict();
    EXPECT_EQ(list.PlaysOf(&me).size(), 1u) << "the short one has ended";

    // Neither a null key nor a key without plays may stop what others started.
    list.StopAudio_TargetKey(nullptr);
    list.StopAudio_TargetKey(AudioKey::OfType<AudioPlayInfoTest>());
    EXPECT_TRUE(mine.IsPlaying());

    list.StopAudio_TargetKey(&me);
    EXPECT_FALSE(mine.IsPlaying());
    EXPECT_TRUE(theirs.IsPlaying());
    EXPECT_TRUE(list.PlaysOf(&me).empty());

    list.StopAudio_All();
    EXPECT_FALSE(theirs.IsPlaying());
    // Two keys, `me` and `other`: emptied lists keep their key, and the stops with unknown keys
    // added none.
    EXPECT_EQ(list.KeyCount(), 2) << "keys stay";
}

} // namespace
