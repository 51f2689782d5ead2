/*
 * Counts one clip's starts and remembers the sources it was started on. No event reports that a
 * source has stopped, so the chain is pruned whenever it is queried through HasValidChain or
 * extended. After Finalized the chain is gone, and further starts are refused and not counted.
 */
#include "framework/audio/clip_info.h"

#include "engine/core/log.h"
#include "engine/sound/sound_source.h"

namespace Quillet::Core::Audio
{

ClipInfo::ClipInfo(std::string path, Engine::Asset<Engine::SoundClip> clip) : _path(std::move(path)), _clip(clip) {}

bool ClipInfo::HasValidChain()
{
    UpdateChain();
    return ChainLength() > 0;
}

void ClipInfo::Chain(Engine::Ref<Engine::SoundSource> source)
{
    if (!source)
    {
        Engine::Log::Warning("[ClipInfo - Chain] Source is null !");
        return;
    }
    if (!_chain)
    {
        Engine::Log::Warning("[ClipInfo - Chain] Linked is null !");
        return;
    }
    UpdateChain();
    // Added after the pruning, so a source that does not play yet stays in until the next one.
    _chain->push_back(source);
    ++_priority;
}

void ClipInfo::UpdateChain()
{
    if (!_chain)
        return;
    std::erase_if(*_chain, [this](Engine::Ref<Engine::SoundSource> source) {
        const Engine::SoundSource* sounding = source.Get();
        return !sounding || !sounding->IsPlaying() || sounding->Clip() != _clip;
    });
}

void ClipInfo::Finalized()
{
    if (_clip)
        _clip->UnloadSamples();
    _clip = {};
    _priority = 0;
    _chain.reset();
}

} // namespace Quillet::Core::Audio
