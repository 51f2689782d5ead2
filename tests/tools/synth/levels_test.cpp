#include "tools/synth/levels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using Engine::SoundSamples;

namespace
{

/// A sine of `decibels` below full scale; in stereo only on the left.
SoundSamples Tone(double hertz, double decibels, double seconds, int channels = 1)
{
    SoundSamples sound{.channels = channels};
    const double amplitude = 32768 * std::pow(10, decibels / 20);
    for (int i = 0; i < std::lround(seconds * sound.rate); ++i)
    {
        sound.values.push_back(
            static_cast<int16_t>(std::lround(amplitude * std::sin(2 * std::numbers::pi * hertz * i / sound.rate))));
        if (channels == 2)
            sound.values.push_back(0);
    }
    return sound;
}

TEST(LevelsTest, ReadTonesAsTheEarHearsThem)
{
    const struct
    {
        const char* what = nullptr;
        SoundSamples sound;
        double peak = 0;
        double loudness = 0;
        double loudestMoment = 0;
        double highs = 0;
    } cases[] = {
        // At 1 kHz the weighting and its offset cancel: a mono tone, heard from both sides, reads its own level.
        {"1 kHz", Tone(1000, -20, 1), -20, -20, -20, -99},
        {"1 kHz on one side", Tone(1000, -20, 1, 2), -20, -23, -23, -99},
        {"100 ms of it", Tone(1000, -20, 0.1), -20, -20, -26, -99},
        // The ear's weighting lifts the highs by about 4 dB and drops the lowest bass.
        {"8 kHz", Tone(8000, -20, 1), -20, -16.7, -16.7, 0},
        {"40 Hz", Tone(40, -20, 1), -20, -26.3, -26.3, -99},
    };
    for (const auto& [what, sound, peak, loudness, loudestMoment, highs] : cases)
    {
        SCOPED_TRACE(what);
        const Synth::Levels levels = Synth::Measure(sound);
        EXPECT_NEAR(levels.peak, peak, 0.05);
        EXPECT_NEAR(levels.loudness, loudness, 0.3);
        EXPECT_NEAR(levels.loudestMoment, loudestMoment, 0.3);
        if (highs < -90)
            EXPECT_LT(levels.highs, -40);
        else
            EXPECT_NEAR(levels.highs, highs, 0.5);
        EXPECT_EQ(levels.clipped, 0);
    }
}

TEST(LevelsTest, FindClippedSamplesEdgesAndTheSeam)
{
    // 5 ms of silence, a tone, and a last sample a tenth of full scale above the first.
    SoundSamples sound = Tone(500, -6, 0.5);
    sound.values.insert(sound.values.begin(), 221, 0);
    sound.values.back() = 3277;
    Synth::Levels levels = Synth::Measure(sound);
    EXPECT_EQ(levels.head, -120);
    EXPECT_NEAR(levels.tail, -9, 0.5);
    EXPECT_NEAR(levels.seam, -20, 0.01);
    EXPECT_EQ(levels.clipped, 0);

    sound.values[1000] = INT16_MAX;
    sound.values[2000] = INT16_MIN;
    sound.values[3000] = -INT16_MAX;
    levels = Synth::Measure(sound);
    EXPECT_EQ(levels.clipped, 3);
    EXPECT_NEAR(levels.peak, 0, 0.01);

    EXPECT_EQ(Synth::Measure(SoundSamples{}).peak, -120);
}

} // namespace
