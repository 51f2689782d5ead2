#pragma once

#include "engine/tween/sequence.h"
#include "engine/tween/tween_runner.h"

namespace Engine
{

enum class Axis
{
    X,
    Y,
    Z,
};

/// The axes that an added turn goes about.
enum class TurnAxes
{
    /// The object's own, which turn with it.
    Own,
    /// The world's, whichever way the object faces.
    World,
};

} // namespace Engine

/// Makes tweens, and acts on all those of one target. Several may run on a target; the later one writes last.
namespace Engine::Tweens
{

/// Whether any tween on `target` is playing or waiting out its delay.
bool IsTweening(TweenTarget target);
void Kill(TweenTarget target);
void Pause(TweenTarget target);

Tween Move(Transform& target, Vec3 position, float seconds);
Tween MoveLocal(Transform& target, Vec3 position, float seconds);
Tween Scale(Transform& target, Vec3 scale, float seconds);

// These leave the other two axes to whoever else moves them.
Tween Move(Transform& target, Axis axis, float position, float seconds);
Tween MoveLocal(Transform& target, Axis axis, float position, float seconds);
Tween Scale(Transform& target, Axis axis, float scale, float seconds);

/// By the shorter way.
Tween Rotate(Transform& target, Quat rotation, float seconds);
Tween RotateLocal(Transform& target, Vec3 eulerDegrees, float seconds);
/// Adds a turn of any size about the object's own axes, or the world's.
Tween RotateBy(Transform& target, Vec3 eulerDegrees, float seconds, TurnAxes axes = TurnAxes::Own);

/// Swings out by `punch` and back, `swings` times and ever weaker, ending where it began. `elasticity`, from 0 to 1,
/// is how far the swings to the other side go.
Tween PunchScale(Transform& target, Vec3 punch, float seconds, int swings, float elasticity);

/// A plain number, handed to `apply` at every step.
Tween Value(TweenTarget owner, float from, float to, float seconds, Callback<void(float)> apply);

/// Any property of an object or component, by its getter and setter, along `path(start, progress)`.
template <class Target, class Get, class Set, class Path>
Tween Along(Target& target, Get get, Set set, Path path, float seconds)
{
    using Property = std::decay_t<std::invoke_result_t<Get, Target&>>;
    using PathTrack = PropertyTrack<Target, Property, Get, Set, Path>;
    return Tween(TweenRunner::Instance().Start<PathTrack>(target, get, std::move(set), path, seconds, Ease::OutQuad));
}

template <class Target, class Get, class Set, class Property>
Tween To(Target& target, Get get, Set set, Property end, float seconds)
{
    return Along(target, get, std::move(set), PathTo<Property>{end}, seconds);
}

template <class Target, class Get, class Set, class Property>
Tween Punch(Target& target, Get get, Set set, Property punch, float seconds, int swings, float elasticity)
{
    const auto path = [=](Property start, float progress) {
        return start + punch * PunchWave(progress, swings, elasticity);
    };
    return Along(target, get, set, path, seconds).SetEase(Ease::Linear);
}

/// One component of a vector property.
template <class Target, class Get, class Set>
Tween AxisTo(Target& target, Get get, Set set, Axis axis, float end, float seconds)
{
    const auto index = static_cast<int>(axis);
    const auto getAxis = [=](Target& subject) { return std::invoke(get, subject)[index]; };
    const auto setAxis = [=](Target& subject, float value) {
        auto vector = std::invoke(get, subject);
        vector[index] = value;
        std::invoke(set, subject, vector);
    };
    return To(target, getAxis, setAxis, end, seconds);
}

} // namespace Engine::Tweens
