#pragma once

#include "engine/math/vector.h"
#include "engine/scene/component.h"

namespace Engine
{

/// Rides on another object, such as a limb that an animation moves: after the animations of each frame it takes the
/// target's position and rotation, moved by `offset` in the target's own frame. It keeps its own parent, so it is
/// shown and hidden with that parent, not with the target.
class Attachment : public Component
{
public:
    void Fields(FieldList& fields) override;

protected:
    void OnEnable() override;

private:
    void LateUpdate() override;
    void Follow();

    Ref<Object> _target;
    Vec3 _offset{0, 0, 0};
};

} // namespace Engine
