#pragma once

#include "engine/assets/asset.h"
#include "engine/core/list.h"
#include "engine/math/vector.h"
#include "engine/routines/routine.h"
#include "engine/scene/component.h"
#include "framework/audio/audio_key.h"
#include "framework/audio/audio_play_info.h"
#include "framework/audio/audio_play_list.h"
#include "framework/audio/cache_audio.h"
#include "framework/audio/play_option_3d.h"

#include <memory>
#include <string>
#include <vector>

namespace Engine
{
class SoundClip;
class SoundListener;
class SoundSource;
} // namespace Engine

namespace Quillet::Core::Audio
{

/// The framework's audio service: the listener, one music source and a pool of effect sources, with a cache of the
/// clips it has loaded and a record of what it has started. It lives on a persistent object of its own from its
/// first use to the end of the run; every operation creates it when there is none yet.
class AudioManager final : public Engine::Component
{
public:
    static constexpr std::string_view kMuteBGMKey = "IsMuteBGM";
    static constexpr std::string_view kMuteSFXKey = "IsMuteSFX";
    /// Lower numbers win when the mixer runs out of voices; effects keep the engine's middle one.
    static constexpr int kBGMPriority = 200;

    /// Creates the service once; a second call changes nothing.
    static void Init(int sfxPoolingCount = 64, int autoClearCondition = 64, int autoClearTargetCount = 32);
    static AudioManager& Instance();
    /// The group of the music and of effects that were started without a key.
    static AudioKey DefaultKey() { return AudioKey::OfType<AudioManager>(); }

    /// Kept in the preferences, and applied again at the next start.
    static bool IsMuteBGM();
    static void SetIsMuteBGM(bool isMuted);
    static bool IsMuteSFX();
    static void SetIsMuteSFX(bool isMuted);
    static bool IsPlayingBGM();

    /// Loads a clip ahead of its first play. False when there is no such clip.
    static bool CacheAudio(const std::string& resourcePath, bool preloadData);
    /// Stops all that was started here, then forgets every clip and frees its samples.
    static void ClearAudio_All();
    static void StopAudio_All();
    static void ClearAudio_BasedOnPriority(int targetRemaingCount);

    // The music always starts over: the source is stopped first, so `force` changes nothing. Each ends the list.
    static AudioPlayInfo PlayBGM(const std::string& resourcePath, float volume = 1, float pitch = 1, bool loop = true,
                                 float delay = 0, bool force = false);
    static AudioPlayInfo PlayBGM(Engine::Asset<Engine::SoundClip> clip, float volume = 1, float pitch = 1,
                                 bool loop = true, float delay = 0, bool force = false);
    /// Stops the list and the music.
    static void StopBGMList();
    /// Plays the clips one after another, skipping paths that lead to none; with `loop` it starts over at the end.
    static AudioPlayInfo PlayBGMList(std::vector<std::string> resourcePath, float volume = 1, float pitch = 1,
                                     bool loop = true);

    // An effect takes the next free source in turn, and never cuts one off: with none free it is not played.
    static AudioPlayInfo PlaySFX(const std::string& resourcePath, float volume = 1, float pitch = 1, bool loop = false,
                                 float delay = 0, PlayOption3D option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(AudioKey key, const std::string& resourcePath, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, PlayOption3D option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(Engine::Asset<Engine::SoundClip> clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, PlayOption3D option3D = PlayOption3D::Empty());
    static AudioPlayInfo PlaySFX(AudioKey key, Engine::Asset<Engine::SoundClip> clip, float volume = 1, float pitch = 1,
                                 bool loop = false, float delay = 0, PlayOption3D option3D = PlayOption3D::Empty());

    static void StopAudio_TargetKey(AudioKey key);
    static void StopAudio_PlayInfo(const AudioPlayInfo& info);

    static void SetListener_Position(Engine::Vec3 worldPosition);
    /// The listener follows `target` from now on, until it is gone.
    static void SetListener_AutoPositioning(Engine::Ref<Engine::Transform> target);

    // What the service holds, for those who look.
    Engine::Ref<Engine::SoundListener> Listener() const { return _listener; }
    Engine::Ref<Engine::SoundSource> BGM() const { return _bgm; }
    const Engine::List<Engine::Ref<Engine::SoundSource>>& SFXPool() const { return _sfxPool; }
    Audio::CacheAudio& CachedAudio() { return _cachedAudio; }
    AudioPlayList& PlayList() { return _playList; }
    int LastPlayedIndex() const { return _lastPlayedIndex; }

private:
    /// Everything but the clip, which each overload finds in its own way.
    struct PlaySettings
    {
        AudioKey key;
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        float delay = 0;
        PlayOption3D option3D;
    };

    void Build(int sfxPoolingCount, int autoClearCondition, int autoClearTargetCount);
    static void SetMuted(Engine::Ref<Engine::SoundSource> source, bool isMuted);

    AudioPlayInfo PlayMusic(const std::shared_ptr<ClipInfo>& entry, Engine::Asset<Engine::SoundClip> clip,
                            const PlaySettings& play);
    AudioPlayInfo PlayEffect(const std::shared_ptr<ClipInfo>& entry, Engine::Asset<Engine::SoundClip> clip,
                             const PlaySettings& play);
    /// The next source in turn that is not playing; null, with a warning, when all are.
    Engine::Ref<Engine::SoundSource> GetSource();
    void StopListRoutine();

    Engine::Routine PlayListRoutine(std::vector<std::string> paths, float volume, float pitch, bool loop);
    Engine::Routine ListenerRoutine(Engine::Ref<Engine::Transform> target);

    static Engine::Ref<AudioManager> _instance;

    Engine::Ref<Engine::SoundListener> _listener;
    Engine::Ref<Engine::SoundSource> _bgm;
    Engine::List<Engine::Ref<Engine::SoundSource>> _sfxPool;
    Audio::CacheAudio _cachedAudio{0, 0};
    AudioPlayList _playList;
    Engine::RoutineHandle _playListRoutine;
    Engine::RoutineHandle _listenerFollowRoutine;
    int _lastPlayedIndex = -1;
};

} // namespace Quillet::Core::Audio
