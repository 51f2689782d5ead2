/*
 * Maps resource paths to shared clip entries and makes room before a new one goes in. GetClipInfo
 * goes through Cache, which either finds the entry or loads the clip, trims if needed and stores
 * it. Trimming ranks the entries and erases from the low end without touching samples, while
 * clearing everything also finalizes each entry.
 */
#include "framework/audio/cache_audio.h"

#include "engine/assets/resources.h"
#include "engine/core/log.h"
#include "engine/sound/sound_clip.h"

#include <algorithm>
#include <vector>

namespace Quillet::Core::Audio
{

CacheAudio::CacheAudio(int autoClearCondition, int autoClearTargetCount)
    : _autoClearCondition(std::max(kLeastClearCondition, autoClearCondition)),
      _autoClearTargetCount(std::max(kLeastClearTargetCount, autoClearTargetCount))
{
}

bool CacheAudio::Cache(const std::string& resourcePath, bool preloadData)
{
    // A path whose entry is null counts as unknown; `insert_or_assign` further down then replaces
    // the null.
    if (const auto known = _dict.find(resourcePath); known != _dict.end() && known->second)
    {
        if (preloadData && known->second->Clip())
            known->second->Clip()->LoadSamples();
        return true;
    }

    const Engine::Asset<Engine::SoundClip> clip = Engine::Resources::Find<Engine::SoundClip>(resourcePath);
    if (!clip)
    {
        Engine::Log::Warning("[CacheAudio - OnPreloadAudio] Clip({}) is null !", resourcePath);
        return false;
    }
    if (preloadData)
        clip->LoadSamples();

    // Counts the clip that is about to go in. With a condition of 64 and a target of 32, the cache
    // at 63 entries is trimmed to 31, and the new clip makes 32.
    if (Count() >= _autoClearCondition - 1)
        ClearAudio_BasedOnPriority(_autoClearTargetCount - 1);
    _dict.insert_or_assign(resourcePath, std::make_shared<ClipInfo>(resourcePath, clip));
    return true;
}

std::shared_ptr<ClipInfo> CacheAudio::GetClipInfo(const std::string& resourcePath, bool preloadData)
{
    if (!Cache(resourcePath, preloadData))
    {
        Engine::Log::Warning("[CacheAudio - GetClipInfo] Clip({}) is null !", resourcePath);
        return nullptr;
    }
    // This finds the entry even if Cache has just trimmed, because trimming comes before the
    // insert.
    return _dict.find(resourcePath)->second;
}

void CacheAudio::ClearAudio_BasedOnPriority(int targetRemaingCount)
{
    if (Count() <= targetRemaingCount)
        return;

    struct Ranked
    {
        // Holding a share keeps the entry alive while it is erased below, where the key passed to
        // `erase` is a reference into the entry itself.
        std::shared_ptr<ClipInfo> entry;
        // Found once before the sort, as HasValidChain prunes the chain and the comparison needs
        // an answer that does not change midway.
        bool isSounding;
    };
    std::vector<Ranked> ranked;
    ranked.reserve(_dict.size());
    for (const auto& [path, entry] : _dict)
        ranked.push_back({entry, entry && entry->HasValidChain()});
    // Sounding first, then the most started, then by path so that equals keep the order of the cache: the end of the
    // list is what can go first.
    std::ranges::sort(ranked, [](const Ranked& a, const Ranked& b) {
        if (a.isSounding != b.isSounding)
            return a.isSounding;
        const unsigned priorityA = a.entry ? a.entry->Priority() : 0;
        const unsigned priorityB = b.entry ? b.entry->Priority() : 0;
        if (priorityA != priorityB)
            return priorityA > priorityB;
        return (a.entry ? a.entry->Path() : std::string()) < (b.entry ? b.entry->Path() : std::string());
    });

    // With silent clips "a" started 3 times and "b" and "c" once each, "c" goes first, then "b",
    // then "a".
    for (auto candidate = ranked.rbegin(); candidate != ranked.rend(); ++candidate)
    {
        if (!candidate->entry)
            continue;
        // Sounding entries stand at the front, so the first one met from the back means that only
        // sounding ones are left.
        if (candidate->isSounding || Count() <= targetRemaingCount)
            break;
        _dict.erase(candidate->entry->Path());
    }
}

void CacheAudio::ClearAudio_All()
{
    // Others may still share an entry after the clear; finalizing leaves them one without clip or
    // chain.
    for (const auto& [path, entry] : _dict)
        if (entry)
            entry->Finalized();
    _dict.clear();
}

} // namespace Quillet::Core::Audio
