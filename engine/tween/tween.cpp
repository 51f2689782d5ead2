/*
 * Each call looks the track up afresh and hands the work to the runner or the track; a dead handle
 * changes nothing.
 */
#include "engine/tween/tween.h"

#include "engine/tween/tween_runner.h"

namespace Engine
{

Tween Tween::Pause() const
{
    if (Track* track = Alive())
        TweenRunner::Instance().Pause(*track);
    return *this;
}

Tween Tween::Play() const
{
    if (Track* track = Alive())
        TweenRunner::Instance().Play(*track);
    return *this;
}

Tween Tween::Restart() const
{
    // Rewinding first clears `_isComplete`, without which `Play` would turn away a kept track that
    // has finished.
    if (Track* track = Alive())
        track->Rewind();
    return Play();
}

void Tween::Kill() const
{
    if (Track* track = Alive())
        TweenRunner::Instance().Kill(*track);
}

Tween Tween::On(Callback<> Track::Callbacks::*which, Callback<> callback) const
{
    if (Track* track = Alive())
        track->EditCallbacks().*which = std::move(callback);
    return *this;
}

} // namespace Engine
