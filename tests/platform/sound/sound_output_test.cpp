/*
 * Plays sounds through the engine and measures what OpenAL mixes, which SoundLoopback hands back
 * as samples. Record takes turns between a Step and a sixtieth of a second of sound, so that the
 * game and the mix advance together. Recording::Level then gives the strength of one frequency,
 * which tells sounds of different pitch apart in the same mix. Most limits are relative to a level
 * measured earlier in the same test.
 */
#include "engine/assets/resources.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"
#include "platform/sound/sound_card.h"
#include "platform/sound/sound_loopback.h"
#include "tests/support/tone.h"
#include "tests/support/world_test.h"

#include <complex>

using namespace Engine;
using Platform::SoundLoopback;

namespace
{

constexpr float kAmplitude = 0.25f;
// A 2500th of the tone's amplitude.
constexpr float kSilence = 1e-4f;

struct Recording
{
    std::vector<float> left;
    std::vector<float> right;

    /// The amplitude of one frequency in one ear.
    static float Level(const std::vector<float>& ear, double hertz)
    {
        std::complex<double> sum;
        // Turns each sample by the phase of the frequency and adds them up. A tone of amplitude A
        // adds up to A / 2 for each sample, hence the factor 2, while other tones cancel out over
        // whole periods. A tenth of a second holds 40 periods of 400 Hz and 60 of 600 Hz. `ear`
        // must not be empty, as the sum is divided by its size.
        for (int i = 0; i < std::ssize(ear); ++i)
            sum += std::polar(1.0, 2 * std::numbers::pi * hertz * i / SoundLoopback::kRate) * double{ear[i]};
        return static_cast<float>(2 * std::abs(sum) / static_cast<double>(ear.size()));
    }

    float Level(double hertz) const { return std::hypot(Level(left, hertz), Level(right, hertz)); }
};

/// The engine's sound as OpenAL mixes it. The clip is a tone that lasts a second.
class SoundOutputTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        setup.sound = &_loopback.Output();
        // Written here because the sounds folder has to be filled before the world exists.
        assets.Write("sounds/tone.wav", Tone(400, 1));
    }

    static SoundSource& Source()
    {
        auto& source = Spawn<SoundSource>();
        source.SetClip(Resources::Load<SoundClip>("tone"));
        return source;
    }

    Recording Record(float seconds)
    {
        Recording recording;
        // Rounded, so that an inexact quotient does not cost a frame.
        for (long frame = std::lround(seconds / kFrame); frame > 0; --frame)
        {
            Step();
            const std::vector<float> mix = _loopback.Record(SoundLoopback::kRate / 60);
            // The samples of the two ears alternate, left first.
            for (size_t i = 0; i < mix.size(); i += 2)
            {
                recording.left.push_back(mix[i]);
                recording.right.push_back(mix[i + 1]);
            }
        }
        return recording;
    }

    /// A tenth of a second, after a frame for changes to settle.
    Recording Listen()
    {
        Record(kFrame);
        return Record(0.1f);
    }

private:
    SoundLoopback _loopback;
};

TEST_F(SoundOutputTest, PitchVolumeAndMuteChangeAPlayingTone)
{
    SoundSource& source = Source();
    source.Play();
    const float full = Listen().Level(400);
    // With 0.6 of the tone in each ear, hypot gives about 0.85 of 0.25, which is 0.21. The
    // tolerance leaves room for that.
    EXPECT_NEAR(full, kAmplitude, 0.05f);

    // 400 Hz at 1.5 times the speed is 600 Hz, and nothing may remain at 400. At 60 frames a
    // second, the four recordings use about 0.64 seconds of the clip, so the tone does not run
    // out.
    source.SetPitch(1.5f);
    const Recording fifth = Listen();
    EXPECT_NEAR(fifth.Level(600), full, 0.005f);
    EXPECT_LT(fifth.Level(400), 0.005f);

    source.SetMuted(true);
    // Changed while muted, so it must stay silent now and count once the mute is lifted.
    source.SetVolume(0.5f);
    EXPECT_LT(Listen().Level(600), kSilence);
    source.SetMuted(false);
    EXPECT_NEAR(Listen().Level(600), full / 2, 0.005f);
}

TEST_F(SoundOutputTest, ALoopHasNoGapAndStopsWithoutAClick)
{
    SoundSource& source = Source();
    source.SetLoop(true);
    source.Play();
    const float full = Listen().Level(400);
    // Three seconds of a clip that lasts one. Even one percent of silence at the joins would lower
    // the level by about 0.002.
    EXPECT_NEAR(Record(3).Level(400), full, 0.002f);

    // Two frames before the stop and one after it form one series, so the step across the stop is
    // compared as well. Ending the tone at full swing would leap further than 0.02 between two
    // samples.
    std::vector<float> ending = Record(2 * kFrame).left;
    source.Owner().SetActive(false);
    std::ranges::copy(Record(kFrame).left, std::back_inserter(ending));
    for (size_t i = 1; i < ending.size(); ++i)
        ASSERT_NEAR(ending[i], ending[i - 1], 0.02f);
    EXPECT_LT(Listen().Level(400), kSilence);
}

TEST_F(SoundOutputTest, OneShotsOverlapAndKeepTheirOwnPitch)
{
    SoundSource& source = Source();
    source.PlayOnce(source.Clip());
    const float full = Listen().Level(400);
    // Must reach only the one-shot that follows, which then sounds at 800 Hz while the first stays
    // at 400.
    source.SetPitch(2);
    source.PlayOnce(source.Clip());

    const Recording both = Listen();
    EXPECT_NEAR(both.Level(400), full, 0.005f);
    EXPECT_NEAR(both.Level(800), full, 0.005f);

    // At double speed the second one-shot lasts half a second, so it is over by now. The first has
    // played some 0.73 seconds, and the next recording still fits into its one second.
    Record(0.5f);
    const Recording first = Listen();
    EXPECT_NEAR(first.Level(400), full, 0.005f);
    EXPECT_LT(first.Level(800), 0.005f);
}

TEST_F(SoundOutputTest, APositionedSourceIsHeardFromItsSideAndDistance)
{
    Transform& listener = Spawn<SoundListener>().Transform();
    // Away from the origin, so that only the distance between the two can give the right levels.
    listener.SetPosition({10, 0, 0});
    SoundSource& source = Source();
    source.SetLoop(true);
    source.Play();
    source.Space() = {.blend = 1, .minDistance = 2, .maxDistance = 10};

    // In the middle, OpenAL gives each ear 0.6 of a sound.
    const struct
    {
        // Where the source is, seen from the listener's position but not turned with the listener.
        Vec3 offset;
        float yaw;
        Rolloff rolloff;
        // The expected share of kAmplitude in the left and the right ear. Logarithmic is 2 /
        // distance from 2 metres on, so 4 metres give 0.5. Linear falls from 1 at 2 metres to 0 at
        // 10, so 6 metres give 0.5, and 0.6 of that is 0.3 in each ear. With a yaw of 90 the
        // listener faces along x, which puts a source at z 2 on the left.
        Vec2 ears;
    } cases[] = {
        {{2, 0, 0}, 0, Rolloff::Logarithmic, {0, 1}},   {{-4, 0, 0}, 0, Rolloff::Logarithmic, {0.5f, 0}},
        {{0, 0, 2}, 90, Rolloff::Logarithmic, {1, 0}},  {{0, 0, 0}, 0, Rolloff::Logarithmic, {0.6f, 0.6f}},
        {{0, 0, -6}, 0, Rolloff::Linear, {0.3f, 0.3f}}, {{20, 0, 0}, 0, Rolloff::Linear, {0, 0}},
    };
    for (const auto& [offset, yaw, rolloff, ears] : cases)
    {
        listener.SetEuler({0, yaw, 0});
        source.Transform().SetPosition(listener.Position() + offset);
        source.Space().rolloff = rolloff;
        const Recording heard = Listen();
        const Vec2 levels(Recording::Level(heard.left, 400), Recording::Level(heard.right, 400));
        EXPECT_THAT(levels / kAmplitude, IsNear(ears, 0.02f)) << testing::PrintToString(offset);
    }
}

TEST_F(SoundOutputTest, APausedListenerHearsNothingAndThenTheRest)
{
    SoundSource& source = Source();
    source.Play();
    const float full = Record(0.5f).Level(400);

    SoundListener::SetPaused(true);
    Record(kFrame);
    // Two seconds are longer than the whole tone, so it would be over by now if it ran on
    // silently.
    EXPECT_LT(Record(2).Level(400), kSilence);

    SoundListener::SetPaused(false);
    // The second half of the tone. After it the source has come to its end by itself.
    EXPECT_NEAR(Record(0.5f).Level(400), full, 0.01f);
    EXPECT_LT(Listen().Level(400), kSilence);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(SoundOutputTest, UnloadedSamplesAreReadAgainAndABrokenFileIsOneError)
{
    SoundSource& source = Source();
    source.Play();
    Listen();
    // Takes the samples from under a playing source, which must fall silent; the next Play reads
    // the file again.
    source.Clip()->UnloadSamples();
    EXPECT_LT(Listen().Level(400), kSilence);
    source.Play();
    EXPECT_GT(Listen().Level(400), 0.2f);

    source.Clip()->UnloadSamples();
    // An empty file, so the samples cannot be read again. Play and PlayOnce both need them, yet
    // only one error is logged, and the source still counts as playing.
    assets.Write("sounds/tone.wav", "");
    source.Play();
    source.PlayOnce(source.Clip());
    Listen();
    EXPECT_TRUE(source.IsPlaying());
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("tone.wav")));
}

TEST_F(SoundOutputTest, TheMusicPlaysInStereo)
{
    SoundSource& music = Source();
    music.SetClip(Resources::Load<SoundClip>("music"));
    music.Play();
    const Recording opening = Record(0.3f);
    // The tune begins on an A, a little to the right.
    EXPECT_GT(Recording::Level(opening.left, 440), 0.02f);
    // Music mixed down to one channel would be equally loud in both ears and fail here.
    EXPECT_GT(Recording::Level(opening.right, 440), Recording::Level(opening.left, 440));
}

TEST(SoundCardDeathTest, NoCardIsOneLineInTheLog)
{
    // OpenAL chooses its driver once in a process.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // Runs in a process of its own, so the variables do not reach other tests. The exit code is 1
    // if a card was opened and otherwise the number of logged errors. 0 therefore means that there
    // was no card and that this is no error.
    const auto openWithoutCard = [] {
        setenv("ALSOFT_DRIVERS", "alsa", 1);
        setenv("ALSA_CONFIG_PATH", "/dev/null", 1);
        _exit(Platform::OpenSoundCard() ? 1 : Log::ErrorCount());
    };
    EXPECT_EXIT(openWithoutCard(), testing::ExitedWithCode(0), "^[^\n]*No sound card[^\n]*\n$");
}

} // namespace
