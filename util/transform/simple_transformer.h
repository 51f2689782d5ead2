#pragma once

#include "engine/assets/fields.h"
#include "engine/tween/curve.h"

namespace Quillet::Util::SimpleTF
{

/// The earlier tweener: moves, turns or scales one target, in world or local space, after a delay and along a curve.
/// Each property has one tween at a time: a new one replaces the one that runs.
class SimpleTransformer : public Engine::Component
{
public:
    using DoneCallback = Engine::Callback<void()>;

    void MoveTo(Engine::Vec3 position, float duration, float delay = 0, DoneCallback done = {});
    /// Euler angles in degrees.
    void RotateTo(Engine::Vec3 degrees, float duration, float delay = 0, DoneCallback done = {});
    /// Always the local scale.
    void ScaleTo(Engine::Vec3 scale, float duration, float delay = 0, DoneCallback done = {});
    void StopAll();

    Engine::Transform& Target() const { return _target ? *_target : Transform(); }

    void Fields(Engine::FieldList& fields) override
    {
        fields("_target", _target);
        fields("_isLocal", _isLocal);
        fields("_curve", _curve);
    }

private:
    enum Property
    {
        kPosition,
        kRotation,
        kScale,
        kPropertyCount,
    };

    void Begin(Property property, Engine::Vec3 end, float duration, float delay, DoneCallback done);
    Engine::Vec3 Read(Property property) const;
    void Write(Property property, Engine::Vec3 value, Engine::Vec3 from, Engine::Vec3 to, float t) const;
    Engine::Routine Tween(Property property, Engine::Vec3 end, float duration, float delay, DoneCallback done);

    Engine::Ref<Engine::Object> _target;
    bool _isLocal = false;
    Engine::Curve _curve = Engine::Curve::Of(Engine::Ease::OutQuad);
    std::array<Engine::RoutineHandle, kPropertyCount> _running;
};

} // namespace Quillet::Util::SimpleTF
