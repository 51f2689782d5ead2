/*
 * Writes small recipes as JSON assets, mixes them down to samples and checks pitch, timing,
 * looping and error messages, then holds the shipped sound files to a table of limits. The recipes
 * share one asset name, so each mixdown starts from a new world. The shipped sounds are judged
 * twice: by raw figures of the first channel computed here, and by the ear-weighted ones of
 * `Synth::Measure`.
 */
#include "engine/assets/resources.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/wave_file.h"
#include "tests/support/world_test.h"
#include "tools/synth/levels.h"
#include "tools/synth/mixdown.h"
#include "tools/synth/recipe.h"
#include "tools/synth/units.h"

#include <fmt/core.h>

using namespace Engine;
using testing::AllOf;
using testing::Ge;
using testing::HasSubstr;
using testing::Le;

namespace
{

/// Of a sound's first channel, as shares of full scale.
struct Levels
{
    // Samples are interleaved, so the loop strides by the channel count and meets only the first
    // channel. Dividing each term by the frame count makes `power` the mean square and `offset`
    // the mean. The sound must not be empty, since the index is taken modulo the sample count.
    explicit Levels(const SoundSamples& sound)
    {
        const auto at = [&](size_t i) { return sound.values[i % sound.values.size()] / 32768.0; };
        const double frames = static_cast<double>(sound.values.size()) / sound.channels;
        for (size_t i = 0; i < sound.values.size(); i += sound.channels)
        {
            peak = std::max(peak, std::abs(at(i)));
            power += at(i) * at(i) / frames;
            offset += at(i) / frames;
        }
        first = at(0);
        last = at(sound.values.size() - sound.channels);
    }

    double peak = 0;
    double power = 0;
    double offset = 0;
    double first = 0;
    double last = 0;
};

class SynthTest : public WorldTest
{
protected:
    SoundSamples Synthesise(std::string_view recipe)
    {
        assets.Write("sounds/test.json", recipe);
        // A new world has read nothing yet, so the file just written is loaded even when an
        // earlier call in the same test used the same name.
        Restart();
        return Synth::Mixdown(*Resources::Load<Synth::Recipe>("test"));
    }
};

TEST_F(SynthTest, NotesSoundAtTheirPitchAndTime)
{
    // At 0.5 s a step, A4 fills second 0, the two rests second 1, Bb3 second 2 and C#6 second 3.
    // What rings on falls into second 4. The two strings are played one after the other.
    const SoundSamples sound = Synthesise(R"({"step": 0.5, "peak": -6, "tracks": [
        {"instrument": {"layers": [{}]}, "notes": ["A4 - | . . |", "Bb3 - | C#6! - |"]}]})");

    // The `at` below throws if the sound runs past these five seconds.
    std::vector<int> wavesBySecond(5);
    for (size_t i = 1; i < sound.values.size(); ++i)
        wavesBySecond.at(i / Synth::kRate) += sound.values[i - 1] < 2000 && sound.values[i] >= 2000;
    // Each cycle rises through 2000 once, so the count for a second is the frequency in hertz. A
    // cycle cut by the border of a second accounts for the slack of 2.
    const auto about = [](int waves) { return AllOf(Ge(waves - 2), Le(waves + 2)); };
    EXPECT_THAT(wavesBySecond, testing::ElementsAre(about(440), Le(20), about(233), about(1109), Le(50)));
    EXPECT_NEAR(Levels(sound).peak, 0.5, 0.005);
}

TEST_F(SynthTest, ALoopSoundsLikeTheSecondTimeThrough)
{
    // Four steps of 0.25 s make exactly one second, so the loop must be `kRate` samples long. The
    // doubled braces are fmt's escape for the JSON's own.
    constexpr std::string_view kRecipe = R"({{"loop": {}, "step": 0.25, "tracks": [
        {{"instrument": {{"release": 0.2, "layers": [{{}}]}}, "reverb": 0.5, "notes": "{}"}}]}})";
    const SoundSamples loop = Synthesise(fmt::format(kRecipe, true, "C4? . E4? G4"));
    // Release and reverb ring past the last step. In the second pass of this plain version the
    // tail of the first pass lies under the notes, which is what a loop must already contain at
    // its start.
    const SoundSamples twice = Synthesise(fmt::format(kRecipe, false, "C4? . E4? G4 C4? . E4? G4"));

    ASSERT_EQ(loop.values.size(), Synth::kRate);
    for (size_t i = 0; i < loop.values.size(); ++i)
        ASSERT_NEAR(loop.values[i], twice.values.at(Synth::kRate + i), 20) << i;
}

TEST_F(SynthTest, ABadRecipeNamesFileAndField)
{
    // Each entry is the body of the second track, hence the index 1 in the blamed fields. In "C4 .
    // - ." the hold follows a rest, and "C4 . ." has three steps beside the first track's four.
    const std::pair<const char*, const char*> cases[] = {
        {R"("instrument": "bell", "notes": ["C4", "H4"])", "tracks[1].notes[1]"},
        {R"("instrument": "bell", "notes": "C4 . - .")", "no note to hold"},
        {R"("instrument": "bell", "notes": "C4 . . | C4 |")", "bar 2 has 1 steps"},
        {R"("instrument": "bell", "notes": "C4 . .")", "tracks[1].notes"},
        {R"("instrument": "bell", "notes": "")", "tracks[1].notes"},
        {R"("instrument": "kazoo", "notes": "C4")", "instruments/kazoo.json"},
        {R"("notes": "C4")", "tracks[1].instrument"},
        {R"("instrument": {"layers": [{"decay": -1}]}, "notes": "C4")", "tracks[1].instrument.layers[0].decay"},
    };
    for (const auto& [track, blamed] : cases)
    {
        // The last three braces on each side are an escaped JSON brace around the placeholder for
        // the track.
        const std::string recipe = fmt::format(
            R"({{"loop": true, "tracks": [{{"instrument": "bell", "notes": "C4 . . ."}}, {{{}}}]}})", track);
        EXPECT_THAT([&] { Synthesise(recipe); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("sounds/test.json"), HasSubstr(blamed))));
    }
}

TEST_F(SynthTest, TheShippedSoundsAreCleanAndInProportion)
{
    const struct
    {
        const char* name;
        float shortest;
        float longest;
        /// Decibels, give or take 4.
        double loudness;
        /// Of the loudest 400 ms as the ear weighs it, give or take 1.5: the sounds' balance against each other.
        double moment;
    } sounds[] = {
        {"build_complete", 0.5f, 2, -19, -14},
        {"get_money", 0.2f, 1, -24, -18},
        {"get_item", 0.1f, 0.5f, -24, -23},
        {"gauge_fill", 0.02f, 0.1f, -27, -32},
        {"gauge_money_fill", 0.02f, 0.1f, -30, -34},
        {"car_horns", 0.3f, 1, -23, -18},
        {"trash", 0.3f, 1, -24, -21},
        {"coffee_machine", 2, 10, -32, -27},
        {"game_clear", 1, 4, -22, -14.5},
        {"game_end", 1, 4, -21, -15.5},
        {"music", 60, 180, -27, -19},
    };
    for (const auto& [name, shortest, longest, loudness, moment] : sounds)
    {
        SCOPED_TRACE(name);
        const Asset<SoundClip> clip = Resources::Load<SoundClip>(name);
        const SoundSamples samples = WaveFile::Read(clip->File());
        const Levels levels(samples);
        const Synth::Levels heard = Synth::Measure(samples);
        EXPECT_EQ(heard.clipped, 0);
        EXPECT_NEAR(heard.loudestMoment, moment, 1.5);
        // Heard hundreds of times: nothing shrill.
        EXPECT_LT(heard.highs, -20);
        EXPECT_LT(heard.seam, -50);
        EXPECT_THAT(clip->Length(), AllOf(Ge(shortest), Le(longest)));
        // Power is already a square, so the factor is 10 and not 20: a mean square of 0.01 is -20
        // dB.
        EXPECT_NEAR(10 * std::log10(levels.power), loudness, 4);
        EXPECT_LT(levels.peak, 0.7);
        EXPECT_NEAR(levels.offset, 0, 1e-4);
        // No click at the start, nor at the end or the seam of a loop.
        EXPECT_NEAR(levels.first, 0, 0.01);
        // Compared with the first sample and not with zero, because a loop jumps from the last one
        // straight back to it.
        EXPECT_NEAR(levels.last, levels.first, 0.002);
    }
}

} // namespace
