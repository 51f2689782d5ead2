#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

namespace Engine
{
class SoundClip;
class SoundSource;
} // namespace Engine

namespace Quillet::Core::Audio
{

/// One play that was started: the source and the clip it was given. An empty one, with neither, means that nothing
/// was played. Copied by value.
class AudioPlayInfo
{
public:
    AudioPlayInfo() = default;
    /// Takes the clip that `source` holds now. A play that has not looped ends `delay` seconds of game time after
    /// the clip's length.
    AudioPlayInfo(Engine::Ref<Engine::SoundSource> source, float delay);

    Engine::Ref<Engine::SoundSource> Source() const { return _source; }
    Engine::Asset<Engine::SoundClip> Clip() const { return _clip; }
    /// Game time.
    double FinishAt() const { return _finishAt; }

    /// True while the source still plays this clip and its time has not run out. A source that was restarted with
    /// the same clip still counts, until this play's time is over.
    bool IsPlaying() const;
    /// Stops the source and takes the clip off it, but only while this play is the one it plays.
    void Stop() const;

private:
    Engine::Ref<Engine::SoundSource> _source;
    Engine::Asset<Engine::SoundClip> _clip;
    double _finishAt = 0;
};

} // namespace Quillet::Core::Audio
