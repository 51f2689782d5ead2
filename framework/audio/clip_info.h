#pragma once

#include "engine/assets/asset.h"
#include "engine/core/ref.h"

#include <optional>
#include <string>
#include <vector>

namespace Engine
{
class SoundClip;
class SoundSource;
} // namespace Engine

namespace Quillet::Core::Audio
{

/// One clip of the audio cache: how often it was started, and on which sources it may still sound.
class ClipInfo
{
public:
    ClipInfo(std::string path, Engine::Asset<Engine::SoundClip> clip);

    const std::string& Path() const { return _path; }
    /// Empty once finalized.
    Engine::Asset<Engine::SoundClip> Clip() const { return _clip; }
    /// Starts since the clip was cached.
    unsigned Priority() const { return _priority; }
    /// The sources as last pruned; 0 once finalized.
    int ChainLength() const { return _chain ? static_cast<int>(_chain->size()) : 0; }

    /// Prunes the chain: true while the clip sounds on some source.
    bool HasValidChain();
    /// Notes that the clip was started on `source`.
    void Chain(Engine::Ref<Engine::SoundSource> source);
    /// Forgets the sources that are gone, silent or playing something else.
    void UpdateChain();
    /// Frees the clip's samples and lets go of it; the entry is of no further use.
    void Finalized();

private:
    std::string _path;
    Engine::Asset<Engine::SoundClip> _clip;
    unsigned _priority = 0;
    /// None once finalized.
    std::optional<std::vector<Engine::Ref<Engine::SoundSource>>> _chain{std::in_place};
};

} // namespace Quillet::Core::Audio
