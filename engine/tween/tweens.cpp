/*
 * Turns each ready-made tween into a getter, a setter and an end value or path, and hands them to
 * the templates of the header, which start a track on the one `TweenRunner`. A track reads its
 * start when it begins unless one was set, so these functions take only the end. Only `Value` has
 * a track of its own, as it has no property to read or write. The three functions on a whole
 * target go straight to the runner.
 */
#include "engine/tween/tweens.h"

namespace Engine::Tweens
{
namespace
{

/// A method as a function object without state, which takes no room in a track and is inlined.
template <auto Method>
constexpr auto kCall = [](Transform& target, auto... values) { return (target.*Method)(values...); };

class NumberTrack final : public Track
{
public:
    NumberTrack(TweenTarget owner, float from, float to, float seconds, Callback<void(float)> apply)
        : Track(owner, seconds, Ease::OutQuad),
          _owner(owner),
          _from(from),
          _path{to},
          _apply(std::move(apply))
    {
    }

private:
    // `PathTo` returns its end itself at progress 1, so the last step hands over exactly `to`,
    // free of rounding. Before that it blends: from 2 to 10, progress 0.25 gives 4.
    void Show(float progress) override
    {
        Guarded(*_owner, [&] { _apply(_path(_from, progress)); });
    }

    TweenTarget _owner;
    float _from;
    PathTo<float> _path;
    Callback<void(float)> _apply;
};

} // namespace

bool IsTweening(TweenTarget target)
{
    return TweenRunner::Instance().IsTweening(*target);
}

void Kill(TweenTarget target)
{
    TweenRunner::Instance().KillAllOf(*target);
}

void Pause(TweenTarget target)
{
    TweenRunner::Instance().PauseAllOf(*target);
}

Tween Move(Transform& target, Vec3 position, float seconds)
{
    return To(target, kCall<&Transform::Position>, kCall<&Transform::SetPosition>, position, seconds);
}

Tween MoveLocal(Transform& target, Vec3 position, float seconds)
{
    return To(target, kCall<&Transform::LocalPosition>, kCall<&Transform::SetLocalPosition>, position, seconds);
}

Tween Scale(Transform& target, Vec3 scale, float seconds)
{
    return To(target, kCall<&Transform::LocalScale>, kCall<&Transform::SetLocalScale>, scale, seconds);
}

// The setter of `AxisTo` reads the whole vector again at every step and replaces one component, so
// an X and a Y tween can run on the same target together.
Tween Move(Transform& target, Axis axis, float position, float seconds)
{
    return AxisTo(target, kCall<&Transform::Position>, kCall<&Transform::SetPosition>, axis, position, seconds);
}

Tween MoveLocal(Transform& target, Axis axis, float position, float seconds)
{
    return AxisTo(target, kCall<&Transform::LocalPosition>, kCall<&Transform::SetLocalPosition>, axis, position,
                  seconds);
}

Tween Scale(Transform& target, Axis axis, float scale, float seconds)
{
    return AxisTo(target, kCall<&Transform::LocalScale>, kCall<&Transform::SetLocalScale>, axis, scale, seconds);
}

Tween Rotate(Transform& target, Quat rotation, float seconds)
{
    return To(target, kCall<&Transform::Rotation>, kCall<&Transform::SetRotation>, rotation, seconds);
}

// The angles become one rotation before the tween starts, so whole turns are lost: 270 degrees
// from rest goes 90 the other way. `RotateBy` keeps them.
Tween RotateLocal(Transform& target, Vec3 eulerDegrees, float seconds)
{
    return To(target, kCall<&Transform::LocalRotation>, kCall<&Transform::SetLocalRotation>, FromEuler(eulerDegrees),
              seconds);
}

Tween RotateBy(Transform& target, Vec3 eulerDegrees, float seconds, TurnAxes axes)
{
    if (axes == TurnAxes::World)
    {
        // The angles are scaled before they are converted, so turns beyond 180 degrees survive:
        // 720 at progress 0.25 is a half turn of 180. Multiplying on the left of the start turns
        // about the world's axes.
        const auto path = [eulerDegrees](Quat start, float progress) {
            return FromEuler(eulerDegrees * progress) * start;
        };
        return Along(target, kCall<&Transform::Rotation>, kCall<&Transform::SetRotation>, path, seconds);
    }
    // On the right of the start, the same turn goes about the object's own axes.
    const auto path = [eulerDegrees](Quat start, float progress) { return start * FromEuler(eulerDegrees * progress); };
    return Along(target, kCall<&Transform::LocalRotation>, kCall<&Transform::SetLocalRotation>, path, seconds);
}

Tween PunchScale(Transform& target, Vec3 punch, float seconds, int swings, float elasticity)
{
    return Punch(target, kCall<&Transform::LocalScale>, kCall<&Transform::SetLocalScale>, punch, seconds, swings,
                 elasticity);
}

// Nothing is written to `owner`; it is what the runner finds this tween by in `Kill`, `Pause` and
// `IsTweening`.
Tween Value(TweenTarget owner, float from, float to, float seconds, Callback<void(float)> apply)
{
    return Tween(TweenRunner::Instance().Start<NumberTrack>(owner, from, to, seconds, std::move(apply)));
}

} // namespace Engine::Tweens
