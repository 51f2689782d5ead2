/*
 * Plays music through one source and effects through a fixed pool, reached through static calls on
 * a single instance. A play by path asks the clip cache for an entry, while a play by clip skips
 * the cache. Both then meet in PlayMusic or PlayEffect, which set up the source, start it and
 * record an AudioPlayInfo under a key, so that plays can be stopped by group. Two routines work
 * across frames, one stepping through a music list and one moving the listener; starting either
 * again stops its earlier run first.
 */
#include "framework/audio/audio_manager.h"

#include "engine/core/log.h"
#include "engine/device/prefs.h"
#include "engine/scene/scene.h"
#include "engine/sound/sound_clip.h"
#include "engine/sound/sound_listener.h"
#include "engine/sound/sound_source.h"

#include <fmt/core.h>

#include <algorithm>

namespace Quillet::Core::Audio
{

Engine::Ref<AudioManager> AudioManager::_instance;

void AudioManager::Init(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
{
    if (_instance)
        return;
    Engine::Object& self = Engine::Scene::Create("AudioManager");
    AudioManager& manager = self.Add<AudioManager>();
    // Set before Build runs, so that a call to Instance() from inside it finds this object instead
    // of starting another Init.
    _instance = manager;
    manager.Build(sfxPoolingCount, autoClearCondition, autoClearTargetCount);
}

AudioManager& AudioManager::Instance()
{
    // The first use builds the service with the default sizes of 64, 64 and 32. Init with other
    // numbers therefore has to come before any call that reaches Instance(), or it changes
    // nothing.
    if (!_instance)
        Init();
    return *_instance;
}

void AudioManager::Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount)
{
    const Engine::Ref<Engine::Object> self = Owner();
    _listener = Engine::Scene::Create("Listener", self).Add<Engine::SoundListener>();

    Engine::SoundSource& bgm = Engine::Scene::Create("BGM", self).Add<Engine::SoundSource>();
    bgm.Space().blend = 0;
    bgm.SetPriority(kBGMPriority);
    _bgm = bgm;

    const Engine::Ref<Engine::Object> pool = Engine::Scene::Create("SFXPool", self);
    _sfxPool.Reserve(std::max(sfxPoolingCount, 0));
    for (int index = 0; index < sfxPoolingCount; ++index)
        _sfxPool.Add(Engine::Scene::Create(fmt::format("SFX_{:02}", index), pool).Add<Engine::SoundSource>());

    _cachedAudio = Audio::CacheAudio(autoClearCondition, autoClearTargetCount);
    _playList = {};
    _lastPlayedIndex = -1;

    // The stored mute choices can only be applied once the sources exist.
    if (IsMuteBGM())
        SetMuted(_bgm, true);
    if (IsMuteSFX())
        for (const Engine::Ref<Engine::SoundSource> source : _sfxPool)
            SetMuted(source, true);

    Owner().MakePersistent();
}

void AudioManager::SetMuted(Engine::Ref<Engine::SoundSource> source, bool isMuted)
{
    if (Engine::SoundSource* found = source.Get())
        found->SetMuted(isMuted);
}

bool AudioManager::IsMuteBGM()
{
    return Engine::Prefs::GetInt(kMuteBGMKey) == 1;
}

void AudioManager::SetIsMuteBGM(bool isMuted)
{
    // Stored before Instance() is called: if that call creates the service, Build already reads
    // the new value.
    Engine::Prefs::SetInt(kMuteBGMKey, isMuted ? 1 : 0);
    AudioManager& self = Instance();
    SetMuted(self._bgm, isMuted);
}

bool AudioManager::IsMuteSFX()
{
    return Engine::Prefs::GetInt(kMuteSFXKey) == 1;
}

void AudioManager::SetIsMuteSFX(bool isMuted)
{
    Engine::Prefs::SetInt(kMuteSFXKey, isMuted ? 1 : 0);
    AudioManager& self = Instance();
    for (const Engine::Ref<Engine::SoundSource> source : self._sfxPool)
        SetMuted(source, isMuted);
}

bool AudioManager::IsPlayingBGM()
{
    const Engine::SoundSource* bgm = Instance()._bgm.Get();
    return bgm && bgm->IsPlaying();
}

bool AudioManager::CacheAudio(const std::string& resourcePath, bool preloadData)
{
    AudioManager& self = Instance();
    return self._cachedAudio.Cache(resourcePath, preloadData);
}

void AudioManager::ClearAudio_All()
{
    AudioManager& self = Instance();
    self._playList.StopAudio_All();
    self._cachedAudio.ClearAudio_All();
}

void AudioManager::StopAudio_All()
{
    Instance()._playList.StopAudio_All();
}

void AudioManager::ClearAudio_BasedOnPriority(int targetRemaingCount)
{
    AudioManager& self = Instance();
    self._cachedAudio.ClearAudio_BasedOnPriority(targetRemaingCount);
}

AudioPlayInfo AudioManager::PlayBGM(const std::string& resourcePath, float volume, float pitch, bool loop, float delay,
                                    bool /*force*/)
{
    AudioManager& self = Instance();
    self.StopListRoutine();
    // The old music stops before the lookup, so a path without a clip leaves silence and returns
    // an empty info.
    if (Engine::SoundSource* bgm = self._bgm.Get())
        bgm->Stop();
    std::shared_ptr<ClipInfo> entry = self._cachedAudio.GetClipInfo(resourcePath, false);
    if (!entry)
        return {};
    const Engine::Asset<Engine::SoundClip> clip = entry->Clip();
    return self.PlayMusic(entry, clip, {DefaultKey(), volume, pitch, loop, delay, {}});
}

AudioPlayInfo AudioManager::PlayBGM(Engine::Asset<Engine::SoundClip> clip, float volume, float pitch, bool loop,
                                    float delay, bool /*force*/)
{
    AudioManager& self = Instance();
    self.StopListRoutine();
    if (Engine::SoundSource* bgm = self._bgm.Get())
        bgm->Stop();
    return self.PlayMusic(nullptr, clip, {DefaultKey(), volume, pitch, loop, delay, {}});
}

AudioPlayInfo AudioManager::PlayMusic(const std::shared_ptr<ClipInfo>& entry, Engine::Asset<Engine::SoundClip> clip,
                                      const PlaySettings& play)
{
    Engine::SoundSource* bgm = _bgm.Get();
    if (!bgm || !clip)
        return {};
    const float delay = std::max(play.delay, 0.0f);
    bgm->SetVolume(play.volume);
    bgm->SetPitch(play.pitch);
    bgm->SetLoop(play.loop);
    bgm->SetClip(clip);
    bgm->Play(delay);
    if (entry)
        entry->Chain(_bgm);
    // Built only now, because its constructor reads the clip and the loop flag back from the
    // source.
    const AudioPlayInfo info(_bgm, delay);
    _playList.AddPlayDict(play.key, info);
    return info;
}

// PlayBGM, PlayBGMList and StopBGMList call this first: a list left running would start its next
// clip once the source falls silent.
void AudioManager::StopListRoutine()
{
    StopRoutine(_playListRoutine);
    _playListRoutine = {};
}

void AudioManager::StopBGMList()
{
    AudioManager& self = Instance();
    self.StopListRoutine();
    if (Engine::SoundSource* bgm = self._bgm.Get())
        bgm->Stop();
}

AudioPlayInfo AudioManager::PlayBGMList(std::vector<std::string> resourcePath, float volume, float pitch, bool loop)
{
    AudioManager& self = Instance();
    self.StopListRoutine();
    self.StartRoutine(self._playListRoutine, self.PlayListRoutine(std::move(resourcePath), volume, pitch, loop));
    const AudioPlayInfo info(self._bgm, 0);
    self._playList.AddPlayDict(DefaultKey(), info);
    return info;
}

// Takes the paths by value because a coroutine can outlive the call that started it, and a
// reference could dangle after the first wait. The clips are looked up once at the start; paths
// that are empty or lead to no entry are dropped, so count covers only the entries found.
Engine::Routine AudioManager::PlayListRoutine(std::vector<std::string> paths, float volume, float pitch, bool loop)
{
    std::vector<std::shared_ptr<ClipInfo>> entries;
    for (const std::string& path : paths)
        if (!path.empty())
            if (std::shared_ptr<ClipInfo> entry = _cachedAudio.GetClipInfo(path, false))
                entries.push_back(std::move(entry));

    const int count = static_cast<int>(entries.size());
    int index = 0;
    int missCount = 0;
    while (index < count)
    {
        Engine::SoundSource* bgm = _bgm.Get();
        const Engine::Asset<Engine::SoundClip> clip = entries[index]->Clip();
        if (bgm && clip)
        {
            if (bgm->IsPlaying())
                bgm->Stop();
            bgm->SetVolume(volume);
            bgm->SetPitch(pitch);
            // The source must not loop, or the wait below would not end and the list would stay on
            // this clip; loop is handled by the index instead.
            bgm->SetLoop(false);
            bgm->SetClip(clip);
            bgm->Play();
            entries[index]->Chain(_bgm);
        }
        const bool isPlaying = bgm && clip && bgm->IsPlaying();

        ++index;
        // The count of misses restarts before this entry's own miss is added. With three entries
        // that all fail and loop on, it runs 1, 2, 1, 2, 3, and the routine gives up at the fifth
        // try.
        if (loop && index >= count)
        {
            index = 0;
            missCount = 0;
        }
        if (!isPlaying)
        {
            // A list in which nothing plays must not spin: give up once every entry has failed in a row.
            if (++missCount >= count)
                break;
            continue;
        }
        // At least one frame passes after a clip has started, and the source is checked for
        // existence before it is asked whether it plays.
        do
            co_await Engine::NextFrame();
        while (_bgm && _bgm->IsPlaying());
    }
    _playListRoutine = {};
}

AudioPlayInfo AudioManager::PlaySFX(const std::string& resourcePath, float volume, float pitch, bool loop, float delay,
                                    PlayOption3D option3D)
{
    return PlaySFX(AudioKey(), resourcePath, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, const std::string& resourcePath, float volume, float pitch, bool loop,
                                    float delay, PlayOption3D option3D)
{
    AudioManager& self = Instance();
    std::shared_ptr<ClipInfo> entry = self._cachedAudio.GetClipInfo(resourcePath, false);
    if (!entry)
        return {};
    const Engine::Asset<Engine::SoundClip> clip = entry->Clip();
    return self.PlayEffect(entry, clip, {key, volume, pitch, loop, delay, option3D});
}

AudioPlayInfo AudioManager::PlaySFX(Engine::Asset<Engine::SoundClip> clip, float volume, float pitch, bool loop,
                                    float delay, PlayOption3D option3D)
{
    return PlaySFX(AudioKey(), clip, volume, pitch, loop, delay, option3D);
}

AudioPlayInfo AudioManager::PlaySFX(AudioKey key, Engine::Asset<Engine::SoundClip> clip, float volume, float pitch,
                                    bool loop, float delay, PlayOption3D option3D)
{
    return Instance().PlayEffect(nullptr, clip, {key, volume, pitch, loop, delay, option3D});
}

AudioPlayInfo AudioManager::PlayEffect(const std::shared_ptr<ClipInfo>& entry, Engine::Asset<Engine::SoundClip> clip,
                                       const PlaySettings& play)
{
    // The clip is checked first, so that a missing one neither takes a turn in the pool nor logs
    // the warning about sources.
    if (!clip)
        return {};
    const Engine::Ref<Engine::SoundSource> source = GetSource();
    if (!source)
        return {};

    source->SetClip(clip);
    source->SetVolume(play.volume);
    source->SetPitch(play.pitch);
    source->SetLoop(play.loop);
    const PlayOption3D option =
        play.option3D == PlayOption3D::Empty() ? PlayOption3D::GenerateDefaultOption() : play.option3D;
    option.ApplyOption(source);
    const float delay = std::max(play.delay, 0.0f);
    source->Play(delay);
    if (entry)
        entry->Chain(source);

    const AudioPlayInfo info(source, delay);
    _playList.AddPlayDict(play.key.IsNull() ? DefaultKey() : play.key, info);
    return info;
}

// Searches the ring once, starting after the source handed out last. With four sources and a last
// index of 1 it tries 2, 3, 0, 1; with a last index of 3 it starts at 0. Destroyed sources are
// passed over. An empty pool never enters the loop, so the modulo by zero is not reached, and a
// failed search leaves the index as it was.
Engine::Ref<Engine::SoundSource> AudioManager::GetSource()
{
    const int count = _sfxPool.Count();
    const int start = _lastPlayedIndex + 1 < count ? std::max(_lastPlayedIndex + 1, 0) : 0;
    for (int step = 0; step < count; ++step)
    {
        const int index = (start + step) % count;
        const Engine::SoundSource* source = _sfxPool[index].Get();
        if (source && !source->IsPlaying())
        {
            _lastPlayedIndex = index;
            return _sfxPool[index];
        }
    }
    Engine::Log::Warning("[AudioManager - GetSource] Need more SFX's Source !");
    return nullptr;
}

void AudioManager::StopAudio_TargetKey(AudioKey key)
{
    Instance()._playList.StopAudio_TargetKey(key);
}

void AudioManager::StopAudio_PlayInfo(const AudioPlayInfo& info)
{
    // Works on the info alone and does not create the service.
    info.Stop();
}

void AudioManager::SetListener_Position(Engine::Vec3 worldPosition)
{
    // While the follow routine runs, it overwrites this position on its next frame.
    if (const Engine::SoundListener* listener = Instance()._listener.Get())
        listener->Transform().SetPosition(worldPosition);
}

void AudioManager::SetListener_AutoPositioning(Engine::Ref<Engine::Transform> target)
{
    AudioManager& self = Instance();
    // The earlier follow ends even when the new target is null; the new routine then only warns,
    // and the listener stays where it is.
    self.StopRoutine(self._listenerFollowRoutine);
    self.StartRoutine(self._listenerFollowRoutine, self.ListenerRoutine(target));
}

Engine::Routine AudioManager::ListenerRoutine(Engine::Ref<Engine::Transform> target)
{
    if (!_listener)
    {
        Engine::Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Listener is null !");
        _listenerFollowRoutine = {};
        co_return;
    }
    if (!target)
    {
        Engine::Log::Warning("[AudioManager - CoroutineListener_AutoPositioning] Target is null !");
        _listenerFollowRoutine = {};
        co_return;
    }
    // Both are checked again after each frame's wait, as either may be destroyed in between. When
    // the target goes, the listener keeps its last position.
    while (_listener && target)
    {
        _listener->Transform().SetPosition(target->Position());
        co_await Engine::NextFrame();
    }
    _listenerFollowRoutine = {};
}

} // namespace Quillet::Core::Audio
