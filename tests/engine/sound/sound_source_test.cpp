/*
 * Checks how long sources play, what pauses or silences them, and which sounds give way when
 * voices run out. Time is measured by stepping frames until a source falls silent, so the results
 * are whole frames and need a small tolerance. Nearly all tests share one clip of exactly one
 * second, written as a file before the world starts.
 */
#include "engine/assets/resources.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"
#include "tests/support/tone.h"
#include "tests/support/world_test.h"
#include "tools/measure/allocation_count.h"

using namespace Engine;
using testing::AllOf;
using testing::HasSubstr;

namespace
{

/// Starts a source that is active but has not woken yet.
struct Brewer : Component
{
    void OnEnable() override { Owner().GetInChildren<SoundSource>()->Play(); }
};

/// All of this holds with no sound card.
class SoundSourceTest : public WorldTest
{
protected:
    void Configure(WorldSetup& setup) override
    {
        setup.componentTypes.Add<Brewer>();
        assets.Write("sounds/second.wav", Tone(440, 1));
    }

    static Asset<SoundClip> Second() { return Resources::Load<SoundClip>("second"); }

    static SoundSource& Playing(bool loops = false)
    {
        auto& source = Spawn<SoundSource>();
        source.SetClip(Second());
        source.SetLoop(loops);
        source.Play();
        return source;
    }

    /// Gives up after 5 seconds.
    float SecondsUntilSilent(const SoundSource& source)
    {
        int frames = 0;
        // The limit of 300 frames is what gives the looping case its 5 seconds.
        for (; source.IsPlaying() && frames < 300; ++frames)
            Step();
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(SoundSourceTest, PlaysForAsLongAsItsClipTakesInRealTime)
{
    const struct
    {
        const char* name;
        void (*change)(SoundSource& source);
        float seconds;
    } cases[] = {
        {"as it is", [](SoundSource&) {}, 1},
        {"an octave up", [](SoundSource& source) { source.SetPitch(2); }, 0.5f},
        {"muted", [](SoundSource& source) { source.SetMuted(true); }, 1},
        {"delayed", [](SoundSource& source) { source.Play(0.5f); }, 1.5f},
        {"looping", [](SoundSource& source) { source.SetLoop(true); }, 5},
        {"given the same clip", [](SoundSource& source) { source.SetClip(Second()); }, 1},
        {"given no clip", [](SoundSource& source) { source.SetClip({}); }, 0},
        {"with its samples unloaded", [](SoundSource&) { Second()->UnloadSamples(); }, 0},
        {"with game time stopped", [](SoundSource&) { Time::SetScale(0); }, 1},
    };
    for (const auto& [name, change, seconds] : cases)
    {
        // Stopped game time and unloaded samples reach beyond one source, so each case begins with
        // a new world.
        Restart();
        SoundSource& source = Playing();
        change(source);
        EXPECT_NEAR(SecondsUntilSilent(source), seconds, 1.5f * kFrame) << name;
    }
}

TEST_F(SoundSourceTest, EveryKindOfPauseKeepsThePlace)
{
    SoundSource& source = Playing();
    RunFor(0.25f);

    source.Pause();
    RunFor(2);
    EXPECT_FALSE(source.IsPlaying());
    source.Resume();

    world->SetPaused(true);
    RunFor(2);
    // Set before the world's pause is lifted, so no frame passes in which the source could play
    // on.
    SoundListener::SetPaused(true);
    world->SetPaused(false);
    source.PlayOnce(Second());
    RunFor(2);
    EXPECT_TRUE(source.IsPlaying());
    SoundListener::SetPaused(false);

    // Of the one second 0.25 s were heard before the pauses. The sound from `PlayOnce` must not
    // lengthen the rest.
    EXPECT_NEAR(SecondsUntilSilent(source), 0.75f, 1.5f * kFrame);
}

TEST_F(SoundSourceTest, FollowsItsObject)
{
    LoadScene(R"([
        {"name": "Radio", "components": {"SoundSource": {"clip": "second", "loop": true, "playOnWake": true}}},
        {"name": "Machine", "components": {"Brewer": {}},
         "children": [{"name": "Hum", "components": {"SoundSource": {"clip": "second"}}}]}
    ])");
    auto& radio = At<SoundSource>("Radio");
    EXPECT_TRUE(radio.IsPlaying());
    // Its parent called `Play` before this source had woken, and waking must not undo that.
    EXPECT_TRUE(At<SoundSource>("Machine/Hum").IsPlaying());

    radio.Owner().SetActive(false);
    radio.Play();
    EXPECT_FALSE(radio.IsPlaying());
    radio.Owner().SetActive(true);
    EXPECT_TRUE(radio.IsPlaying());

    Scene::Find("Machine")->SetActive(false);
    // Out of the hidden parent "Hum" is active again, but it must not take up its sound by itself.
    Scene::Find("Machine/Hum")->SetParent(nullptr);
    EXPECT_FALSE(At<SoundSource>("Hum").IsPlaying());

    radio.Owner().Destroy();
    // These frames run after a playing source has been destroyed, and have only to pass without
    // trouble.
    Step(2);
}

TEST_F(SoundSourceTest, AFloodOfSoundsTakesTheVoicesThatMatterLeastAndAllocatesNothing)
{
    SoundSource& music = Playing(true);
    music.SetPriority(200);
    const SoundSource& oldest = Playing();
    auto& clicks = Spawn<SoundSource>();
    RunFor(0.5f);

    // Loaded before the count is taken, so that the load is not measured.
    const Asset<SoundClip> click = Second();
    const int64_t allocations = AllocationCount();
    for (int i = 0; i < 3 * SoundOutput::kVoices; ++i)
        clicks.PlayOnce(click);
    Step();
    EXPECT_EQ(AllocationCount(), allocations);

    // With the music and the oldest source these make exactly `kVoices`, so the clicks have to
    // give up every voice. Few frames may pass from here: the oldest source has less than half a
    // second left and would otherwise end by itself.
    for (int i = 2; i < SoundOutput::kVoices; ++i)
        Playing();
    EXPECT_FALSE(clicks.IsPlaying());
    EXPECT_TRUE(oldest.IsPlaying());

    // One more than there are voices, so the oldest source loses its own, while the music, started
    // even earlier but with its priority set, plays on.
    EXPECT_TRUE(Playing().IsPlaying());
    EXPECT_FALSE(oldest.IsPlaying());
    EXPECT_TRUE(music.IsPlaying());
}

TEST_F(SoundSourceTest, ABadFileIsAnErrorThatNamesIt)
{
    const std::string good = Tone(440, 0.1);
    // The first cut falls within the header and the second within the samples. Byte 22 of a plain
    // WAV header starts the channel count, so the replaced byte asks for no channels at all.
    const std::pair<std::string, const char*> cases[] = {
        {"Some words and no sound.", "not a WAV file"},
        {good.substr(0, 30), "cut short"},
        {good.substr(0, 1000), "cut short"},
        {std::string(good).replace(22, 1, 1, '\0'), "mono or stereo"},
        {Tone(440, 0), "no samples"},
    };
    for (const auto& [content, problem] : cases)
    {
        // Every case writes to the same path, so a failure remembered from the last one would give
        // the wrong message.
        assets.Write("sounds/bad.wav", content);
        EXPECT_THAT([] { Resources::Find<SoundClip>("bad"); },
                    testing::ThrowsMessage<DataError>(AllOf(HasSubstr("sounds/bad.wav"), HasSubstr(problem))));
    }
}

} // namespace
