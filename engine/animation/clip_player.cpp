/*
 * Plays a single clip on an object's limbs: Play rewinds, Advance adds up the time and hands each
 * track's value to the rig, and Stop puts the limbs back.
 */
#include "engine/animation/clip_player.h"

#include "engine/assets/resources.h"

namespace Engine
{

void ClipPlayer::Play()
{
    _seconds = 0;
    _isPlaying = static_cast<bool>(_clip);
    if (_isPlaying)
        Stir();
}

void ClipPlayer::Stop()
{
    _isPlaying = false;
    _rig.Relax();
    Settle();
}

void ClipPlayer::Fields(FieldList& fields)
{
    fields("clip", _clip);
    fields("playOnEnable", _playsOnEnable);
}

void ClipPlayer::Check() const
{
    if (_clip)
        Rig::RequireLimbs(Owner(), _clip->Channels(), "clip");
}

void ClipPlayer::Awake()
{
    if (_clip)
        _rig = Rig(Owner(), _clip->Channels());
}

void ClipPlayer::OnEnable()
{
    // Play may have been called while the object was inactive; the flag remembers that until now.
    if (_playsOnEnable || _isPlaying)
        Play();
}

void ClipPlayer::Advance(float seconds)
{
    _seconds += seconds;
    const float progress = _clip->ProgressAfter(_seconds);
    for (size_t track = 0; track < _clip->Tracks().size(); ++track)
        _rig.Set(track, _clip->Tracks()[track].At(progress));

    // A clip that has run out keeps its last pose, as only Stop relaxes the rig.
    _isPlaying = _clip->MovesAfter(_seconds);
    if (!_isPlaying)
        Settle();
}

} // namespace Engine
