/*
 * Fills a clip cache with generated clips and checks what it drops when it is full, what it keeps,
 * and what becomes of an entry after the cache lets it go. Chaining a source to an entry adds to
 * the entry's priority, and the entry sounds as long as a chained source still plays its clip.
 * Trimming depends on both, so the tests set them up separately through Sound and Start.
 */
#include "engine/assets/resources.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/sound_source.h"
#include "framework/audio/cache_audio.h"
#include "tests/framework/audio/audio_test.h"

using namespace Quillet::Core::Audio;
using testing::ElementsAre;

namespace
{

class CacheAudioTest : public AudioTest
{
protected:
    /// A looping source of its own, playing the entry's clip, which makes the entry sound.
    static Engine::SoundSource& Sound(ClipInfo& entry)
    {
        auto& source = Spawn<Engine::SoundSource>("Source");
        source.SetClip(entry.Clip());
        source.SetLoop(true);
        source.Play();
        // Chained after Play, when the source already carries the entry's clip and is playing.
        entry.Chain(source);
        return source;
    }

    /// Counts starts on a source that has already stopped.
    void Start(ClipInfo& entry, int times)
    {
        // Spawned at first use and shared by the entries. It is not played, so it raises the
        // priority without making an entry sound.
        if (!_silent)
            _silent = Spawn<Engine::SoundSource>("Silent");
        for (int i = 0; i < times; ++i)
            entry.Chain(_silent);
    }

    CacheAudio cache{64, 32};

private:
    Engine::Ref<Engine::SoundSource> _silent;
};

TEST_F(CacheAudioTest, LimitsHaveAFloor)
{
    const struct
    {
        // Each limit is raised by itself: 10 becomes 16 and 4 becomes 8, while 64 and 32 pass
        // unchanged.
        int condition, target, expectedCondition, expectedTarget;
    } cases[] = {{10, 4, 16, 8}, {64, 32, 64, 32}, {-1, 0, 16, 8}};
    for (const auto& [condition, target, expectedCondition, expectedTarget] : cases)
    {
        const CacheAudio limited(condition, target);
        EXPECT_EQ(limited.AutoClearCondition(), expectedCondition) << condition;
        EXPECT_EQ(limited.AutoClearTargetCount(), expectedTarget) << target;
    }
}

TEST_F(CacheAudioTest, AFullCacheDropsTheLeastStartedSilentClipsBeforeItTakesAnother)
{
    // The odd clips were started twice, the even ones once, apart from clip 0, never started.
    for (int index = 0; index < 63; ++index)
        Start(*cache.GetClipInfo(Clip(index), false), index == 0 ? 0 : 1 + index % 2);
    ASSERT_EQ(cache.Count(), 63);

    EXPECT_TRUE(cache.Cache(Clip(63), false));

    // Of the 63 clips, the 32 even ones go and the 31 odd ones stay. The new clip makes 32, so
    // room for it is counted in before it is added.
    EXPECT_EQ(cache.Count(), 32);
    EXPECT_FALSE(cache.Contains(Clip(0)));
    for (int index = 1; index < 63; ++index)
        EXPECT_EQ(cache.Contains(Clip(index)), index % 2 == 1) << index;
    EXPECT_TRUE(cache.Contains(Clip(63)));
}

TEST_F(CacheAudioTest, ASoundingClipIsNeverDropped)
{
    // With nothing silent to drop, the cache grows past its target rather than refuse the new
    // clip.
    for (int index = 0; index < 63; ++index)
        Sound(*cache.GetClipInfo(Clip(index), false));

    EXPECT_TRUE(cache.Cache(Clip(63), false));
    EXPECT_EQ(cache.Count(), 64);

    // Trimming stops at the first clip that sounds, however little it was started.
    CacheAudio mixed(16, 8);
    for (int index = 0; index < 12; ++index)
    {
        const std::shared_ptr<ClipInfo> entry = mixed.GetClipInfo(Clip(index), false);
        if (index < 4)
            Sound(*entry);
        else
            Start(*entry, 5);
    }
    // Clips 0 to 3 sound with one start each, 4 to 11 are silent with five. The eight silent ones
    // go first, and the count stays at 4 although 2 was asked for.
    mixed.ClearAudio_BasedOnPriority(2);
    EXPECT_EQ(mixed.Count(), 4);
    for (int index = 0; index < 4; ++index)
        EXPECT_TRUE(mixed.Contains(Clip(index))) << index;
}

TEST_F(CacheAudioTest, AnEntryCountsItsStartsAndTheSourcesItStillSoundsOn)
{
    const std::shared_ptr<ClipInfo> entry = cache.GetClipInfo("second", false);
    // Stopped at once, this source counts among the 3 starts but not in the chain length of 2.
    Sound(*entry).Stop();
    Engine::SoundSource& second = Sound(*entry);
    Sound(*entry);

    EXPECT_TRUE(entry->HasValidChain());
    EXPECT_EQ(entry->Priority(), 3u);
    EXPECT_EQ(entry->ChainLength(), 2);

    // A source that plays another clip no longer counts for this one.
    second.SetClip(Engine::Resources::Load<Engine::SoundClip>("long"));
    second.Play();
    entry->UpdateChain();
    EXPECT_EQ(entry->ChainLength(), 1);
}

TEST_F(CacheAudioTest, ClearingAllFinalizesTheEntries)
{
    const std::shared_ptr<ClipInfo> entry = cache.GetClipInfo("second", true);
    Start(*entry, 2);
    Engine::SoundSource& sounding = Sound(*entry);
    // Empties the list, so that the check below sees just the warnings of the two Chain calls.
    TakeWarnings();

    // The test's own shared pointer keeps the entry alive, so its state after the clearing can be
    // read.
    cache.ClearAudio_All();

    EXPECT_EQ(cache.Count(), 0);
    EXPECT_FALSE(entry->Clip());
    EXPECT_EQ(entry->Priority(), 0u);
    EXPECT_FALSE(sounding.IsPlaying()) << "its samples were freed";
    entry->Chain(sounding);
    // The entry has no clip in either call, yet this one complains of the source, so the source is
    // checked before the clip.
    entry->Chain(nullptr);
    EXPECT_THAT(TakeWarnings(),
                ElementsAre("[ClipInfo - Chain] Linked is null !", "[ClipInfo - Chain] Source is null !"));
    EXPECT_EQ(entry->Priority(), 0u);
}

TEST_F(CacheAudioTest, AMissingClipIsWarnedOfAndNotCached)
{
    EXPECT_FALSE(cache.Cache("no_such_clip", true));
    EXPECT_THAT(TakeWarnings(), ElementsAre("[CacheAudio - OnPreloadAudio] Clip(no_such_clip) is null !"));

    // The failure is not remembered: the clip is looked for again and warned of again, and
    // GetClipInfo adds a warning of its own.
    EXPECT_EQ(cache.GetClipInfo("no_such_clip", false), nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[CacheAudio - OnPreloadAudio] Clip(no_such_clip) is null !",
                                            "[CacheAudio - GetClipInfo] Clip(no_such_clip) is null !"));
    EXPECT_EQ(cache.Count(), 0);

    // A clip is loaded once, however often it is asked for.
    EXPECT_EQ(cache.GetClipInfo("second", false), cache.GetClipInfo("second", true));
}

} // namespace
