#pragma once

#include "framework/audio/audio_key.h"
#include "framework/audio/audio_play_info.h"

#include <vector>

namespace Quillet::Core::Audio
{

/// The plays that were started, by key, so that a group of them can be stopped at once. Keys stay once used.
class AudioPlayList
{
public:
    /// Adding to a key that has plays already first forgets the plays that have ended, under every key.
    void AddPlayDict(AudioKey key, const AudioPlayInfo& playInfo);
    /// Forgets the plays that have ended.
    void UpdatePlayDict();
    void StopAudio_All();
    /// A key that was never used does nothing.
    void StopAudio_TargetKey(AudioKey key);

    /// Empty for a key that was never used.
    const std::vector<AudioPlayInfo>& PlaysOf(AudioKey key) const;
    int KeyCount() const { return static_cast<int>(_dict.size()); }

private:
    struct Entry
    {
        AudioKey key;
        std::vector<AudioPlayInfo> plays;
    };

    std::vector<AudioPlayInfo>* Find(AudioKey key);

    // Few keys are ever used. A list keeps them in the order of their first use, which no address can change.
    std::vector<Entry> _dict;
};

} // namespace Quillet::Core::Audio
