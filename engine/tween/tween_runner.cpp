/*
 * Owns the tracks, moves the playing ones on at each update, and keeps for each target a list of
 * its tracks and a count of those playing. Killing only unlinks a track and queues it; its memory
 * goes after the pass, so a callback may kill the very track that is running.
 */
#include "engine/tween/tween_runner.h"

#include "engine/core/time.h"

namespace Engine
{

Track& TweenRunner::Adopt(std::unique_ptr<Track> owned)
{
    Track& track = *_tracks.emplace_back(std::move(owned));
    track._indexInRunner = static_cast<uint32_t>(_tracks.size() - 1);
    track._older = std::exchange(TracksOf(*track._target).newest, &track);
    if (track._older)
        track._older->_newer = &track;
    Play(track);
    return track;
}

void TweenRunner::Play(Track& track)
{
    // A nested track gets its time from its sequence, so it must stay off the roster.
    if (track._playing.IsTaken() || track._isKilled || track._isComplete || track._isNested)
        return;
    _playing.Join(track, track._playing);
    ++TracksOf(*track._target).playing;
}

void TweenRunner::Pause(Track& track)
{
    if (!track._playing.IsTaken())
        return;
    _playing.Leave(track._playing);
    --TracksOf(*track._target).playing;
}

void TweenRunner::Kill(Track& track)
{
    // A second kill stops here, so a track is queued for freeing only once.
    if (std::exchange(track._isKilled, true))
        return;
    Pause(track);
    (track._newer ? track._newer->_older : TracksOf(*track._target).newest) = track._older;
    if (track._older)
        track._older->_newer = track._newer;
    _killed.push_back(&track);
    // Last, because a sequence kills its pieces here and so enters `Kill` again.
    track.OnKilled();
}

void TweenRunner::PauseAllOf(const Referent& target)
{
    for (Track* track = TracksOf(target).newest; track; track = track->_older)
        Pause(*track);
}

// A killed track keeps its own links until it is freed, so the walk can go on from it.
void TweenRunner::KillAllOf(const Referent& target)
{
    for (Track* track = TracksOf(target).newest; track; track = track->_older)
        if (!track->_isNested)
            Kill(*track);
}

bool TweenRunner::IsTweening(const Referent& target) const
{
    const uint32_t index = target.Id().index;
    return index < _byTarget.size() && _byTarget[index].playing > 0;
}

void TweenRunner::Forget(const Referent& target)
{
    // Takes nested tracks too, unlike `KillAllOf`. Each kill moves `newest` on, which ends the
    // loop.
    while (Track* track = TracksOf(target).newest)
        Kill(*track);
}

void TweenRunner::Update()
{
    const float scaled = Time::Delta();
    const float unscaled = Time::UnscaledDelta();
    _playing.ForEach([&](Track& track) {
        if (const float delta = track._isUnscaled ? unscaled : scaled; delta > 0)
            track.GoTo(track._seconds + delta);
    });
    FreeKilled();
}

TweenRunner::TargetTracks& TweenRunner::TracksOf(const Referent& target)
{
    const uint32_t index = target.Id().index;
    // Growing may move the entries, so use a returned reference before the next call.
    if (index >= _byTarget.size())
        _byTarget.resize(index + 1);
    return _byTarget[index];
}

void TweenRunner::FreeKilled()
{
    for (const Track* track : _killed)
    {
        const uint32_t index = track->_indexInRunner;
        // The last track fills the gap: with five tracks, freeing number 1 renumbers track 4 to 1,
        // so a later entry in the queue still finds its place.
        _tracks.back()->_indexInRunner = index;
        std::swap(_tracks[index], _tracks.back());
        _tracks.pop_back();
    }
    _killed.clear();
}

} // namespace Engine
