/*
 * Groups started plays by key in a list searched from the front. An entry is appended at a key's
 * first use and later only emptied, never removed, so its place in the list stays fixed.
 */
#include "framework/audio/audio_play_list.h"

#include <algorithm>

namespace Quillet::Core::Audio
{

void AudioPlayList::AddPlayDict(AudioKey key, const AudioPlayInfo& playInfo)
{
    if (std::vector<AudioPlayInfo>* plays = Find(key))
    {
        plays->push_back(playInfo);
        // The play just added is tested too, and goes at once if it is not playing. The first play
        // of a new key skips this test.
        UpdatePlayDict();
    }
    else
        _dict.push_back({key, {playInfo}});
}

void AudioPlayList::UpdatePlayDict()
{
    for (auto& [key, plays] : _dict)
        std::erase_if(plays, [](const AudioPlayInfo& play) { return !play.IsPlaying(); });
}

void AudioPlayList::StopAudio_All()
{
    for (auto& [key, plays] : _dict)
    {
        for (const AudioPlayInfo& play : plays)
            play.Stop();
        plays.clear();
    }
}

void AudioPlayList::StopAudio_TargetKey(AudioKey key)
{
    if (std::vector<AudioPlayInfo>* plays = key.IsNull() ? nullptr : Find(key))
    {
        for (const AudioPlayInfo& play : *plays)
            play.Stop();
        plays->clear();
    }
}

const std::vector<AudioPlayInfo>& AudioPlayList::PlaysOf(AudioKey key) const
{
    // Gives the reference something lasting to point to when the key is unknown. A reference to a
    // real entry holds only until a new key is added, as `_dict` may then move its entries.
    static const std::vector<AudioPlayInfo> kNone;
    const auto found = std::ranges::find(_dict, key, &Entry::key);
    return found == _dict.end() ? kNone : found->plays;
}

std::vector<AudioPlayInfo>* AudioPlayList::Find(AudioKey key)
{
    const auto found = std::ranges::find(_dict, key, &Entry::key);
    return found == _dict.end() ? nullptr : &found->plays;
}

} // namespace Quillet::Core::Audio
