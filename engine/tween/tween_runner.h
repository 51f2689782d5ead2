#pragma once

#include "engine/core/service.h"
#include "engine/tween/track.h"

#include <memory>
#include <vector>

namespace Engine
{

/// Owns all tweens and moves the playing ones, oldest first. The game goes through `Tweens` and `Tween`.
class TweenRunner : public Service<TweenRunner>
{
public:
    /// Makes a track and sets it playing.
    template <class T, class... Args>
    T& Start(Args&&... args)
    {
        return static_cast<T&>(Adopt(std::make_unique<T>(std::forward<Args>(args)...)));
    }

    void Play(Track& track);
    void Pause(Track& track);
    void Kill(Track& track);

    /// These two leave the pieces of a sequence to their sequence.
    void PauseAllOf(const Referent& target);
    void KillAllOf(const Referent& target);
    bool IsTweening(const Referent& target) const;

    /// `target` is about to be freed.
    void Forget(const Referent& target);

    void Update();

    /// Playing or not.
    int Count() const { return static_cast<int>(_tracks.size() - _killed.size()); }

private:
    struct TargetTracks
    {
        Track* newest = nullptr;
        int playing = 0;
    };

    Track& Adopt(std::unique_ptr<Track> owned);
    TargetTracks& TracksOf(const Referent& target);
    void FreeKilled();

    std::vector<std::unique_ptr<Track>> _tracks;
    Roster<Track> _playing;
    std::vector<Track*> _killed;
    /// By the index of the target's id.
    std::vector<TargetTracks> _byTarget;
};

} // namespace Engine
