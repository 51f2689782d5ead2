#pragma once

#include "engine/tween/value_track.h"

namespace Engine
{

/// A handle to a tween, which is already playing when it is made. The setters chain:
///
///     Tweens::Move(camera, target, 0.3f).SetDelay(0.7f).OnComplete([this] { following = true; });
///
/// A tween is killed when it completes, unless it is kept. Through the handle of a dead one, nothing happens.
class Tween
{
public:
    Tween() = default;
    explicit Tween(Track& track) : _track(track) {}

    /// Quadratic-out unless told otherwise.
    Tween SetEase(Ease ease) const { return Set(&Track::_ease, ease); }
    Tween SetDelay(float seconds) const { return Set(&Track::_delay, seconds); }
    /// `count` is the number of passes, or `kForever`.
    Tween SetLoops(int count, Loop loop) const { return Set(&Track::_loops, count).Set(&Track::_loop, loop); }
    /// Runs on while game time is stopped.
    Tween SetUnscaled() const { return Set(&Track::_isUnscaled, true); }
    /// Stays after completion, to be restarted.
    Tween Keep() const { return Set(&Track::_isKept, true); }

    /// Starts from `start`, which is applied at once, instead of from the value found when the delay ends.
    template <class Value>
    Tween From(const Value& start) const
    {
        if (Track* track = Alive())
            dynamic_cast<ValueTrack<Value>&>(*track).SetStart(start);
        return *this;
    }

    /// When the delay ends.
    Tween OnStart(Callback<> callback) const { return On(&Track::Callbacks::onStart, std::move(callback)); }
    Tween OnUpdate(Callback<> callback) const { return On(&Track::Callbacks::onUpdate, std::move(callback)); }
    Tween OnComplete(Callback<> callback) const { return On(&Track::Callbacks::onComplete, std::move(callback)); }

    Tween Pause() const;
    Tween Play() const;
    /// Returns to the start value of the first run, and plays again, delay included.
    Tween Restart() const;
    /// Leaves the value where it is, and calls nothing back.
    void Kill() const;

    bool IsAlive() const { return Alive() != nullptr; }
    bool IsPlaying() const { return IsAlive() && _track->_playing.IsTaken(); }

protected:
    Track* Alive() const { return _track && !_track->_isKilled ? _track.Get() : nullptr; }

private:
    friend class SequenceTrack;

    template <class T>
    Tween Set(T Track::*field, T value) const
    {
        if (Track* track = Alive())
            track->*field = value;
        return *this;
    }

    Tween On(Callback<> Track::Callbacks::*which, Callback<> callback) const;

    Ref<Track> _track;
};

} // namespace Engine
