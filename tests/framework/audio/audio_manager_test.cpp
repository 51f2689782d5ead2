/*
 * Plays effects, music and lists of music through the static audio operations and inspects the one
 * service object behind them. Effects go round a fixed pool of sources, while all music shares a
 * single source, so a new piece always replaces the last. A clip played by name is counted in the
 * cache through its Priority, which the list tests use to tell how often it was started. Mute
 * settings are saved and outlive a restart.
 */
#include "engine/assets/resources.h"
#include "engine/assets/scene_reader.h"
#include "engine/device/prefs.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"
#include "framework/audio/audio_manager.h"
#include "tests/framework/audio/audio_test.h"

using namespace Quillet::Core::Audio;
using testing::ElementsAre;
using testing::IsEmpty;

namespace
{

class AudioManagerTest : public AudioTest
{
protected:
    // Makes the service with the start-up numbers if there is none yet, so a test that needs other
    // numbers has to call Init first.
    static AudioManager& Service() { return AudioManager::Instance(); }

    static int PlayingEffects()
    {
        int count = 0;
        // Looks at the pool alone; music is not counted.
        for (const Engine::Ref<Engine::SoundSource> source : Service().SFXPool())
            count += source->IsPlaying() ? 1 : 0;
        return count;
    }
};

TEST_F(AudioManagerTest, TheServiceIsMadeOnceAndOutlastsTheScene)
{
    AudioManager::Init(3, 20, 10);
    // Ignored, since the service exists: the checks below find 3 sources and a limit of 20, not 8
    // and 64.
    AudioManager::Init(8, 64, 32);

    const Engine::Ref<Engine::Object> self = Engine::Scene::Find("AudioManager");
    ASSERT_TRUE(self);
    EXPECT_TRUE(self->Find("Listener")->Get<Engine::SoundListener>());
    const Engine::SoundSource& bgm = *self->Find("BGM")->Get<Engine::SoundSource>();
    EXPECT_EQ(bgm.Priority(), AudioManager::kBGMPriority);
    EXPECT_EQ(bgm.Space().blend, 0);
    EXPECT_FALSE(bgm.IsPlaying());
    std::vector<std::string> names;
    for (const Engine::Object& source : self->Find("SFXPool")->Children())
        names.push_back(source.Name());
    EXPECT_THAT(names, ElementsAre("SFX_00", "SFX_01", "SFX_02"));
    EXPECT_EQ(Service().CachedAudio().AutoClearCondition(), 20);
    // -1 stands for no effect played yet, so that the first one takes source 0.
    EXPECT_EQ(Service().LastPlayedIndex(), -1);

    assets.Write("scenes/index.json", R"(["empty"])");
    assets.Write("scenes/empty.json", "[]");
    Engine::SceneReader::LoadScene(0);
    Step();
    // Compared with the object found before, so a service made anew after the scene change would
    // fail.
    EXPECT_EQ(Engine::Scene::Find("AudioManager"), self);
}

TEST_F(AudioManagerTest, AnyOperationMakesTheServiceWithTheStartUpNumbers)
{
    // Even this question makes the service, with the 64 sources and the cache numbers checked
    // below.
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
    EXPECT_EQ(Service().SFXPool().Count(), 64);
    EXPECT_EQ(Service().CachedAudio().AutoClearCondition(), 64);
    EXPECT_EQ(Service().CachedAudio().AutoClearTargetCount(), 32);
}

TEST_F(AudioManagerTest, EffectsTakeTheSourcesInTurnAndNeverCutOneOff)
{
    AudioManager::Init(8);
    for (int i = 0; i < 6; ++i)
        AudioManager::PlaySFX(Clip(i));
    // Six effects took sources 0 to 5.
    EXPECT_EQ(Service().LastPlayedIndex(), 5);
    RunFor(0.5f);
    ASSERT_EQ(PlayingEffects(), 0);

    // The search starts after the last source used, not at the first free one. So this takes 6,
    // the next takes 7 and the third wraps round to 0.
    const AudioPlayInfo next = AudioManager::PlaySFX("second");
    EXPECT_EQ(next.Source(), Service().SFXPool()[6]) << "source 0 is free too, but 6 is next";
    AudioManager::PlaySFX("second");
    EXPECT_EQ(AudioManager::PlaySFX("second").Source(), Service().SFXPool()[0]);

    // Fills sources 1 to 5, after which all eight are busy.
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(AudioManager::PlaySFX("second").Source());
    TakeWarnings();
    const AudioPlayInfo refused = AudioManager::PlaySFX("long");
    // A refusal is a returned info without source or clip, so callers can test for it.
    EXPECT_FALSE(refused.Source());
    EXPECT_FALSE(refused.Clip());
    EXPECT_THAT(TakeWarnings(), ElementsAre("[AudioManager - GetSource] Need more SFX's Source !"));
    EXPECT_EQ(PlayingEffects(), 8);
    // The refused "long" has not replaced a clip on any source.
    for (const Engine::Ref<Engine::SoundSource> source : Service().SFXPool())
        EXPECT_EQ(source->Clip()->Name(), "second");
}

TEST_F(AudioManagerTest, AllSixtyFourSourcesPlayingRefuseTheNextEffectWithOneWarning)
{
    // Looped, so that no source falls free while the pool fills up.
    for (int i = 0; i < 64; ++i)
        ASSERT_TRUE(AudioManager::PlaySFX("second", 1, 1, true).Source()) << i;
    TakeWarnings();
    EXPECT_FALSE(AudioManager::PlaySFX("second").Source());
    EXPECT_EQ(TakeWarnings().size(), 1u);
}

TEST_F(AudioManagerTest, AnEffectIsSetUpAsAskedAndRecordedUnderItsKey)
{
    // Only the address of this variable matters: it is the key under which the effect is recorded.
    const int owner = 0;
    const PlayOption3D near{.WorldPosition = {4, 0, 2}, .SpatialBlend = 1, .MinDistance = 2, .MaxDistance = 9};
    const AudioPlayInfo placed = AudioManager::PlaySFX(&owner, "second", 0.5f, 2, true, 0.25f, near);
    const Engine::SoundSource& source = *placed.Source();
    EXPECT_EQ(source.Volume(), 0.5f);
    EXPECT_EQ(source.Pitch(), 2);
    EXPECT_TRUE(source.Loops());
    EXPECT_THAT(source.Transform().Position(), IsNear(Engine::Vec3(4, 0, 2)));
    EXPECT_EQ(source.Space().maxDistance, 9);
    EXPECT_EQ(Service().PlayList().PlaysOf(&owner).size(), 1u);

    // Without options an effect is flat, wherever the last one played.
    const AudioPlayInfo flat = AudioManager::PlaySFX(Engine::Resources::Load<Engine::SoundClip>("second"));
    EXPECT_THAT(flat.Source()->Transform().Position(), IsNear(Engine::kZero));
    EXPECT_EQ(flat.Source()->Space().blend, 0);
    EXPECT_EQ(flat.Source()->Space().dopplerLevel, 1);
    // An effect played without a key is recorded under the default one.
    EXPECT_EQ(Service().PlayList().PlaysOf(AudioManager::DefaultKey()).size(), 1u);
    EXPECT_EQ(Service().CachedAudio().GetClipInfo("second", false)->Priority(), 1u) << "a clip object is not cached";

    // Stops what was recorded under this key and nothing else, so the flat effect plays on.
    AudioManager::StopAudio_TargetKey(&owner);
    EXPECT_FALSE(placed.IsPlaying());
    EXPECT_TRUE(flat.IsPlaying());
    AudioManager::StopAudio_All();
    EXPECT_FALSE(flat.IsPlaying());

    TakeWarnings();
    EXPECT_FALSE(AudioManager::PlaySFX("no_such_clip").Source());
    EXPECT_FALSE(AudioManager::PlayBGM("no_such_clip").Source());
    // Four warnings for the two calls, one for an effect and one for music.
    EXPECT_EQ(TakeWarnings().size(), 4u);
}

TEST_F(AudioManagerTest, MusicStartsOverEachTime)
{
    const AudioPlayInfo first = AudioManager::PlayBGM("second");
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    EXPECT_EQ(first.Source(), Service().BGM());
    // Longer than the clip lasts, so it is still playing only because it has started over.
    RunFor(2);
    EXPECT_TRUE(first.IsPlaying()) << "music loops unless told otherwise";

    const AudioPlayInfo second = AudioManager::PlayBGM("long", 1, 1, false, 0.5f);
    // Both infos have the same source, which is playing, yet the first one reports that its own
    // play is over.
    EXPECT_FALSE(first.IsPlaying());
    RunFor(2.4f);
    EXPECT_TRUE(second.IsPlaying());
    // The piece is not looped and ends between 2.4 and 2.6 s after the call.
    RunFor(0.2f);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());

    AudioManager::PlayBGM("second");
    // Also stops a single piece that was not started from a list.
    AudioManager::StopBGMList();
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, AListPlaysOnlyTheClipsThatThereAre)
{
    AudioManager::PlayBGMList({"", "no_such_clip", "second"}, 1, 1, false);
    // Looking up with false does not raise the count, which is still 1 after one play below.
    const std::shared_ptr<ClipInfo> good = Service().CachedAudio().GetClipInfo("second", false);
    EXPECT_EQ(Service().BGM()->Clip()->Name(), "second");
    RunFor(1.2f);
    EXPECT_FALSE(AudioManager::IsPlayingBGM()) << "without loop the list ends";
    EXPECT_EQ(good->Priority(), 1u);

    AudioManager::PlayBGMList({"", "no_such_clip", "second"});
    RunFor(3.5f);
    EXPECT_TRUE(AudioManager::IsPlayingBGM());
    // The count was 1, and the list starts the clip at 0, 1, 2 and 3 seconds, which makes 5.
    EXPECT_EQ(good->Priority(), 5u) << "started again after each second";

    // Music of its own ends the list.
    AudioManager::PlayBGM("long", 1, 1, false);
    // Had the list still been running, it would have started "second" again once "long" was over.
    RunFor(2.5f);
    EXPECT_FALSE(AudioManager::IsPlayingBGM());
}

TEST_F(AudioManagerTest, AListInWhichNothingPlaysGivesUpAtOnce)
{
    AudioManager::Init();
    Engine::Object& bgm = Service().BGM()->Owner();
    // A source on an inactive object cannot play, so each clip of the list fails to start.
    bgm.SetActive(false);

    AudioManager::PlayBGMList({"clip_00", "clip_01", "clip_02"});

    int tries = 0;
    for (int i = 0; i < 3; ++i)
        tries += static_cast<int>(Service().CachedAudio().GetClipInfo(Clip(i), false)->Priority());
    // The list loops, so it needs a limit when nothing starts. It goes through the three clips
    // once and gives up before the end of a second round: 4 or 5 tries in all.
    EXPECT_GT(tries, 3);
    EXPECT_LT(tries, 6);
    bgm.SetActive(true);
    Step(3);
    // Making the object active again must not bring the abandoned list back.
    EXPECT_FALSE(AudioManager::IsPlayingBGM()) << "the list has ended";
}

TEST_F(AudioManagerTest, MutingSilencesAtOnceAndIsKeptForTheNextRun)
{
    const AudioPlayInfo effect = AudioManager::PlaySFX("second", 1, 1, true);
    AudioManager::PlayBGM("second");
    AudioManager::SetIsMuteSFX(true);
    EXPECT_TRUE(effect.Source()->IsMuted());
    EXPECT_FALSE(Service().BGM()->IsMuted());
    AudioManager::SetIsMuteBGM(true);
    EXPECT_TRUE(Service().BGM()->IsMuted());
    EXPECT_TRUE(effect.IsPlaying()) << "a muted source plays on unheard";

    Step();
    Restart();
    EXPECT_TRUE(AudioManager::IsMuteSFX());
    AudioManager::Init();
    // The new service has to apply the saved settings to its sources as it makes them; nothing
    // here sets them again.
    EXPECT_TRUE(Service().BGM()->IsMuted());
    for (const Engine::Ref<Engine::SoundSource> source : Service().SFXPool())
        EXPECT_TRUE(source->IsMuted());

    AudioManager::SetIsMuteSFX(false);
    EXPECT_FALSE(Service().SFXPool()[0]->IsMuted());
    // The default of -1 tells a saved 0 from a setting that was never saved.
    EXPECT_EQ(Engine::Prefs::GetInt("IsMuteSFX", -1), 0);
    EXPECT_EQ(Engine::Prefs::GetInt("IsMuteBGM"), 1);
}

TEST_F(AudioManagerTest, TheListenerFollowsItsTargetWhileThereIsOne)
{
    Engine::Object& player = Engine::Scene::Create("Player");
    player.SetPosition({1, 0, 2});
    AudioManager::SetListener_AutoPositioning(player);
    const Engine::Transform& listener = Service().Listener()->Transform();
    // In place within the call, before any step has run.
    EXPECT_THAT(listener.Position(), IsNear(Engine::Vec3(1, 0, 2))) << "from the first step";

    player.SetPosition({3, 0, 4});
    Step();
    EXPECT_THAT(listener.Position(), IsNear(Engine::Vec3(3, 0, 4)));

    // Following has to end by itself, without a warning, when the target is gone.
    player.Destroy();
    Step(2);
    AudioManager::SetListener_Position({7, 0, 0});
    Step();
    // The position set by hand survives a step, which it would not if something still moved the
    // listener each step.
    EXPECT_THAT(listener.Position(), IsNear(Engine::Vec3(7, 0, 0)));
    EXPECT_THAT(TakeWarnings(), IsEmpty());

    // A null target is refused with a warning, unlike one that is destroyed later.
    AudioManager::SetListener_AutoPositioning(nullptr);
    EXPECT_THAT(TakeWarnings(), ElementsAre("[AudioManager - CoroutineListener_AutoPositioning] Target is null !"));
}

} // namespace
