#pragma once

#include "engine/core/callback.h"
#include "engine/core/pooled.h"
#include "engine/core/roster.h"
#include "engine/scene/component.h"
#include "engine/tween/ease.h"

#include <memory>

namespace Engine
{

/// What a tween belongs to: an object or a component. The tween outlasts its deactivation and dies with it.
class TweenTarget
{
public:
    TweenTarget(const Transform& transform) : _referent(&transform) {}
    TweenTarget(const Component& component) : _referent(&component) {}

    const Referent& operator*() const { return *_referent; }

private:
    const Referent* _referent;
};

enum class Loop
{
    Restart,
    BackAndForth,
};

inline constexpr int kForever = -1;

/// The running state of one tween: its clock, loops and callbacks. A derived class says what moves.
/// The game holds a `Tween` instead.
class Track : public Referent, public Pooled
{
public:
    struct Callbacks : Pooled
    {
        Callback<> onStart;
        Callback<> onUpdate;
        Callback<> onComplete;
    };

    /// Seconds from the start, the delay included, to the end of the last loop.
    float Length() const { return _delay + _duration * static_cast<float>(_loops); }

    /// Shows the state `seconds` after the start, and calls back for what has happened on the way.
    void GoTo(double seconds);
    /// Back to before the delay. What has moved returns to its start value.
    void Rewind();

protected:
    Track(TweenTarget target, float duration, Ease ease) : _target(&*target), _duration(duration), _ease(ease) {}

    /// The delay has ended for the first time: the moment to read the start value.
    virtual void Begin() {}
    /// `progress` is eased: 0 at the start and 1 at the end of one loop.
    virtual void Show(float progress) = 0;
    virtual void ShowStart() { Show(0); }
    virtual void OnKilled() {}

    float Duration() const { return _duration; }
    bool IsKilled() const { return _isKilled; }

private:
    friend class SequenceTrack;
    friend class Tween;
    friend class TweenRunner;

    Callbacks& EditCallbacks();
    void Call(Callback<> Callbacks::*which);
    float ProgressAt(double seconds) const;
    void Complete();

    const Referent* _target;
    std::unique_ptr<Callbacks> _callbacks;
    double _seconds = 0;
    float _duration;
    float _delay = 0;
    int _loops = 1;
    Ease _ease;
    Loop _loop = Loop::Restart;
    bool _isUnscaled = false;
    bool _isKept = false;
    /// A sequence drives it, not the runner.
    bool _isNested = false;
    bool _hasBegun = false;
    bool _hasStartedThisRun = false;
    bool _isComplete = false;
    bool _isKilled = false;

    RosterSeat _playing;
    uint32_t _indexInRunner = 0;
    /// The tracks of one target form a list, newest first.
    Track* _older = nullptr;
    Track* _newer = nullptr;
};

} // namespace Engine
