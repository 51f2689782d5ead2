#pragma once

#include "engine/tween/tween.h"

namespace Engine
{

class SequenceTrack;

/// Tweens laid out on one timeline, and played, paused, restarted and killed as one. Set a piece up completely before
/// adding it; one that loops for ever cannot be added.
class Sequence : public Tween
{
public:
    Sequence() = default;
    explicit Sequence(TweenTarget owner);

    /// After all that is there so far.
    Sequence Append(Tween piece) const;
    Sequence AppendInterval(float seconds) const;
    /// At `seconds` from the start, beside whatever else plays then.
    Sequence Insert(float seconds, Tween piece) const;

private:
    SequenceTrack* Timeline() const;
};

} // namespace Engine
