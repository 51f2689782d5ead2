#pragma once

#include "framework/audio/clip_info.h"

#include <map>
#include <memory>
#include <string>

namespace Quillet::Core::Audio
{

/// The clips that the audio service has loaded, by resource path. Past a limit it drops the least started of those
/// that are silent; a clip that sounds is never dropped, so the cache may outgrow its limit while all of it sounds.
class CacheAudio
{
public:
    /// At least 16 and 8: a cache that trims itself more often than that costs more than it saves.
    static constexpr int kLeastClearCondition = 16;
    static constexpr int kLeastClearTargetCount = 8;

    CacheAudio(int autoClearCondition, int autoClearTargetCount);

    /// Loads the clip at `resourcePath` (the sound "coin" is the clip "coin"), and its samples too if asked. False,
    /// with a warning, when there is no such clip.
    bool Cache(const std::string& resourcePath, bool preloadData);
    /// The entry, cached first if need be; null, with warnings, when there is no such clip. It stays usable after
    /// it was trimmed away.
    std::shared_ptr<ClipInfo> GetClipInfo(const std::string& resourcePath, bool preloadData);
    /// Drops silent entries, least started first, until no more than `targetRemaingCount` are left. Their samples
    /// stay loaded, as a source may still hold the clip.
    void ClearAudio_BasedOnPriority(int targetRemaingCount);
    /// Drops every entry and frees its samples.
    void ClearAudio_All();

    int Count() const { return static_cast<int>(_dict.size()); }
    bool Contains(const std::string& resourcePath) const { return _dict.contains(resourcePath); }
    int AutoClearCondition() const { return _autoClearCondition; }
    int AutoClearTargetCount() const { return _autoClearTargetCount; }

private:
    // Ordered by path, so that trimming among equals does not depend on addresses.
    std::map<std::string, std::shared_ptr<ClipInfo>, std::less<>> _dict;
    int _autoClearCondition;
    int _autoClearTargetCount;
};

} // namespace Quillet::Core::Audio
