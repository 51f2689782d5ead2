/*
 * Tweens the position, rotation and scale of one target, with a separate routine slot for each
 * property, so that a move and a turn can run side by side. The three public calls go through
 * Begin, which stops the routine in that slot and starts Tween in its place. Tween waits out the
 * delay, reads the start value, and then writes a blended value each frame until the time is up.
 */
#include "util/transform/simple_transformer.h"

#include "engine/core/time.h"
#include "engine/math/rotation.h"

namespace Quillet::Util::SimpleTF
{

void SimpleTransformer::MoveTo(Engine::Vec3 position, float duration, float delay, DoneCallback done)
{
    Begin(kPosition, position, duration, delay, std::move(done));
}

void SimpleTransformer::RotateTo(Engine::Vec3 degrees, float duration, float delay, DoneCallback done)
{
    Begin(kRotation, degrees, duration, delay, std::move(done));
}

void SimpleTransformer::ScaleTo(Engine::Vec3 scale, float duration, float delay, DoneCallback done)
{
    Begin(kScale, scale, duration, delay, std::move(done));
}

void SimpleTransformer::StopAll()
{
    for (Engine::RoutineHandle& running : _running)
    {
        StopRoutine(running);
        running = nullptr;
    }
}

void SimpleTransformer::Begin(Property property, Engine::Vec3 end, float duration, float delay, DoneCallback done)
{
    StopRoutine(_running[property]);
    StartRoutine(_running[property], Tween(property, end, duration, delay, std::move(done)));
}

Engine::Vec3 SimpleTransformer::Read(Property property) const
{
    const Engine::Transform& target = Target();
    switch (property)
    {
    case kPosition: return _isLocal ? target.LocalPosition() : target.Position();
    case kRotation: return _isLocal ? target.LocalEuler() : target.Euler();
    default: return target.LocalScale();
    }
}

void SimpleTransformer::Write(Property property, Engine::Vec3 value, Engine::Vec3 from, Engine::Vec3 to, float t) const
{
    Engine::Transform& target = Target();
    switch (property)
    {
    case kPosition: return _isLocal ? target.SetLocalPosition(value) : target.SetPosition(value);
    // A turn from 350 to 10 degrees on one axis goes 20 degrees forward here; the blended `value`
    // would go 340 back and is not used.
    case kRotation: {
        // Turned the short way between the two orientations rather than angle by angle.
        const Engine::Quat rotation = Engine::Slerp(Engine::FromEuler(from), Engine::FromEuler(to), t);
        return _isLocal ? target.SetLocalRotation(rotation) : target.SetRotation(rotation);
    }
    default: return target.SetLocalScale(value);
    }
}

Engine::Routine SimpleTransformer::Tween(Property property, Engine::Vec3 end, float duration, float delay,
                                         DoneCallback done)
{
    if (delay > 0)
        co_await Engine::Seconds(delay);
    // Read after the delay, so the tween starts from where the target stands then, not from where
    // it stood at the call.
    const Engine::Vec3 begin = Read(property);
    float elapsed = 0;
    while (elapsed < duration)
    {
        const float t = _curve.Evaluate(elapsed / duration);
        Write(property, begin + (end - begin) * t, begin, end, t);
        co_await Engine::NextFrame();
        elapsed += Engine::Time::Delta();
    }
    Write(property, end, begin, end, 1);
    // Cleared before the callback, so that a new tween of this property started from `done` does
    // not find this routine in the slot and stop it.
    _running[property] = nullptr;
    if (done)
        done();
}

} // namespace Quillet::Util::SimpleTF
